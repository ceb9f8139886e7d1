/*
 * Tests a library image by running the kit's own reader over it, then parses it for dumping.
 * read_for_dump asks reader_refusal first and parses only what passed, trying the strict read
 * before the as-found one. The kit's error hook and error report are global state, so Silenced
 * swaps them out for the length of the trial.
 */
#include "reader_view.hpp"

#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"

namespace formlib {

namespace lib = kit::lib;

namespace {

void quiet(const char*) {}

// The kit's error hook silenced for the reader's run; its report is kept for the caller.
class Silenced {
 public:
  Silenced() : saved_(kit::_errfp) {
    kit::kit_clear_error();
    kit::_errfp = &quiet;
  }
  ~Silenced() {
    kit::_errfp = saved_;
    kit::kit_clear_error();
  }

 private:
  kit::KitHook saved_;
};

}  // namespace

std::string reader_refusal(const std::vector<std::uint8_t>& bytes) {
  Silenced silenced;
  kit::DLibrary* l = kit::dl_open_memory(bytes.data(), bytes.size(), "");
  // The report becomes a std::string before Silenced's destructor clears the kit's error, so the
  // caller gets its own copy.
  if (!l) return kit::kit_error_message();
  lib::SpanSource src({bytes.data(), bytes.size()});
  lib::Library found;
  std::string refusal;
  if (int e = lib::read_library_as_found(src, found)) refusal = kit::error_text(e);
  for (const lib::Entry& entry : found.entries) {
    // The first refusal ends the trial, including one from the parse above, in which case no item
    // is loaded.
    if (!refusal.empty()) break;
    const std::string name(reinterpret_cast<const char*>(entry.dir.name.data()),
                           static_cast<std::size_t>(entry.dir.name_len));
    kit::Form* fm = nullptr;
    if (entry.item.fm.kind == kit::FM_DATA)
      fm = kit::dl_fmget(name.c_str(), nullptr, 0, nullptr, nullptr, l);
    else if (entry.item.fm.kind == kit::FM_MENU)
      fm = kit::dl_mnget(name.c_str(), 1, nullptr, nullptr, l);
    else continue;  // a plain window: the reader has no operation that loads one
    if (!fm) refusal = kit::kit_error_message();
    kit::fm_free(fm);
  }
  kit::dl_close(l);
  return refusal;
}

std::string read_for_dump(const std::vector<std::uint8_t>& bytes, lib::Library& lib,
                          bool& partial) {
  partial = false;
  if (std::string refusal = reader_refusal(bytes); !refusal.empty())
    return "the library reader refuses it: " + refusal;
  lib::SpanSource src({bytes.data(), bytes.size()});
  if (lib::read_library(src, lib) == 0) return "";
  partial = true;
  if (int e = lib::read_library_as_found(src, lib)) return kit::error_text(e);
  return "";
}

}  // namespace formlib
