#pragma once
// Compiling form sources into the parsed model of a library.
#include <string>
#include <vector>

#include "kit/library_format.hpp"

namespace formlib {

struct SourceFile {
  std::string path;
  std::string text;
};

// Compiles the sources in order into `lib`. Each error is "path:line: what is wrong"; the
// result is true when there is none.
bool compile_sources(const std::vector<SourceFile>& files, kit::lib::Library& lib,
                     std::vector<std::string>& errors);

}  // namespace formlib
