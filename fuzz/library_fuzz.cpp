// libFuzzer target: arbitrary bytes as a form library.
// The parser must refuse or accept without reading outside its buffer, and what it accepts
// must write back to bytes that parse to the same model and write to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/library_format.hpp"

namespace lib = kit::lib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lib::SpanSource src({data, size});

  // The lookups the reader makes on every load.
  for (const char* name : {"a", "b_file", "gps_menu", "abcdefghijklmnop"}) {
    std::uint64_t pos = 0;
    if (lib::find_item(src, name, pos) == 0) {
      lib::Item item;
      (void)lib::read_item(src, pos, item);
    }
  }

  lib::Library parsed;
  if (lib::read_library(src, parsed) != 0) return 0;
  std::vector<std::uint8_t> once, twice;
  if (lib::write_library(parsed, once) != 0) std::abort();  // a parsed text always fits
  lib::SpanSource again({once.data(), once.size()});
  lib::Library reparsed;
  if (lib::read_library(again, reparsed) != 0) std::abort();
  if (lib::write_library(reparsed, twice) != 0 || once != twice) std::abort();
  return 0;
}
