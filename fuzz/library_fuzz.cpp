// libFuzzer target: arbitrary bytes as a form library.
// The parser must refuse or accept without reading outside its buffer, and what it accepts
// must write back to bytes that parse to the same model and write to the same bytes again.
// The reader must open, load and free whatever it accepts without touching memory it does
// not own, and never bind a field outside the data record it was given.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/library_format.hpp"

namespace lib = kit::lib;

namespace {

std::int16_t go_on(kit::Form*) { return 1; }

const kit::FUNCLIS kCallbacks[] = {
    {"f", go_on}, {"save_data", go_on}, {"pb_quit", go_on}, {nullptr, nullptr}};

// Every data field and region of a bound form lies inside the record.
void check_binding(const kit::Form* fm, std::size_t size) {
  for (const auto& item : fm->items) {
    if (item.field && item.field->size && item.field->offset + item.field->size > size)
      std::abort();
    if (const kit::Region* r = item.region.get();
        r && r->bound && !r->keeps_own_data() &&
        r->offset + r->row_size * static_cast<std::size_t>(r->data_rows) > size)
      std::abort();
  }
}

void drive_reader(const std::uint8_t* data, std::size_t size) {
  kit::_errfp = nullptr;
  kit::DLibrary* l = kit::dl_open_memory(data, size, "fuzz.vvd");
  if (!l) return;
  static std::array<std::uint8_t, 300> rec_a, rec_b;
  const kit::DFMINFO table[] = {{"a", rec_a.data(), rec_a.size(), kCallbacks, nullptr},
                                {"b", rec_b.data(), 40, kCallbacks, nullptr},
                                {"tiny", rec_b.data(), rec_b.size(), kCallbacks, nullptr},
                                {nullptr, nullptr, 0, nullptr, nullptr}};
  // The fixed names, and the first names of the directory, so that the items of every seed
  // (and whatever the mutations rename) are loaded too.
  std::vector<std::string> names = {"a", "b", "m"};
  lib::SpanSource src({data, size});
  std::vector<lib::LtDir> dir;
  (void)lib::read_directory(src, dir);
  for (std::size_t i = 0; i < dir.size() && i < 8; ++i)
    if (dir[i].name_len > 0 && dir[i].name_len <= 16)
      names.emplace_back(reinterpret_cast<const char*>(dir[i].name.data()),
                         static_cast<std::size_t>(dir[i].name_len));
  for (const std::string& n : names) {
    const char* name = n.c_str();
    if (kit::Form* fm = kit::dl_fmget(name, rec_a.data(), 64, kCallbacks, nullptr, l)) {
      check_binding(fm, 64);
      kit::fm_free(fm);
    }
    kit::fm_free(kit::dl_mnget(name, 1, kCallbacks, table, l));
  }
  kit::dl_close(l);
  kit::kit_clear_error();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  drive_reader(data, size);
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
