#pragma once
// The names a BFILE must not be written under, nor read from, whatever the file system would
// allow.
#include <string>

// Why no BFILE may be written under `name`: it names one of the program's own files in the
// folder the program runs in (the working file, its run mark and its journal, the form
// library, the help and the choice-list file), also through a link, another path or a second
// name of the same file. "" when it names none of them.
std::string own_file_refusal(const std::string& name);
// Why no BFILE may be read from `name`: the same files ("Not opened: temp is the program's
// working file"); reading the working file into itself would replace it by what it made of
// its own records.
std::string own_file_open_refusal(const std::string& name);
