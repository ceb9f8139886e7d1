#pragma once
// A generator of hostile form libraries: the program's own library, compiled from
// resources/forms, spoiled one way at a time at known places — every number of every record
// set to its limits and past the end of the file, every record cut, emptied or left out,
// counts and offsets that point past the end or back into the directory, forms and menus
// that refer to themselves or to each other in a ring, names emptied or given twice.
#include <cstdint>
#include <string>
#include <vector>

#include "kit/library_format.hpp"

namespace hostile {

struct Library {
  std::string what;  // which spoiling made it, e.g. "LT_SR#3.datarowq=32767"
  std::vector<std::uint8_t> bytes;
};

// The sources of resources/forms in file-name order, compiled; fails the test when they do
// not compile.
kit::lib::Library program_library();

// Every spoiled library of `base`.
std::vector<Library> spoiled(const kit::lib::Library& base);

}  // namespace hostile
