#pragma once
// Dumping the parsed model of a library as sources that compile to the same bytes.
#include <string>
#include <vector>

#include "kit/library_format.hpp"

namespace formlib {

struct DumpFile {
  std::string name;  // a plain file name: letters, digits, '_', '-', '.' only
  std::string text;
};

// One file per item, named NN-name.frm in directory order, and 00-library.frm when the
// header, the attribute tables or their names differ from the defaults.
std::vector<DumpFile> dump_library(const kit::lib::Library& lib);

}  // namespace formlib
