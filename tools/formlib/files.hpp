#pragma once
// Whole-file reading and checked writing for the tool.
#include <string>

namespace formlib {

// "" on success, else a message naming the file.
std::string read_file(const std::string& path, std::string& out);
// Writes into a temporary file beside `path` and renames it over `path` only when every
// write succeeded, so a failed run never leaves a half-written file.
std::string write_file(const std::string& path, const std::string& data);

}  // namespace formlib
