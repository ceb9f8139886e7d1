#pragma once
// A file copied byte for byte under a new name: filled under a scratch name in the current
// folder and renamed to its name only when it was written whole and flushed to disk.
#include <cstdio>
#include <string>

// Copies every byte of `from` (from its start) to the new file `to`; "" when done, else why
// not (nothing is left behind then).
std::string copy_whole(std::FILE* from, const std::string& to);
