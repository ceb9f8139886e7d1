#pragma once
// How many records the working file holds.
#include <cstdio>

// The records of `work` (its length over 80, a final partial record counted); -1 when the
// length cannot be read. The stream's position is left at its end.
long record_count(std::FILE* work);
