#pragma once
// A file written whole or not at all: the text goes to a scratch file beside it, which
// replaces it only once every write and the close succeeded. "-" is standard output.
#include <string>

// "" when written; otherwise what went wrong, naming the file.
std::string write_whole_file(const std::string& path, const std::string& text);
