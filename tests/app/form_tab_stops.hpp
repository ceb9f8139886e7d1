#pragma once
// The places Tab stops at in a form of a built form library, in the order Tab moves through
// them, by the names of the items: a field or region by its name, a push button by its text
// without the blanks around it ("Save"). For the tests' key scripts, which reach a field by
// its name and so still reach it when a field is added before it.
#include <algorithm>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/region.hpp"

namespace tab_stops {

inline std::string item_name(const kit::FormItem& item) {
  if (item.region) return item.region->name;
  const kit::Field& f = *item.field;
  if (!f.is_button()) return f.name;
  const std::size_t first = f.picture.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return f.picture.substr(first, f.picture.find_last_not_of(' ') - first + 1);
}

// Whether Tab stops at the item: a field the form does not skip, a region with a row and a
// member it does not skip.
inline bool stops_at(const kit::FormItem& item) {
  if (item.field) return !(item.field->opts & kit::SFO_SKIP) && !item.field->is_menuitem();
  if (!item.region || item.region->data_rows <= 0) return false;
  return std::any_of(item.region->fields.begin(), item.region->fields.end(),
                     [](const auto& m) { return m->is_data() && !(m->opts & kit::SFO_SKIP); });
}

// The items of `form` in `library` that Tab stops at, in order; false and why when the
// library or the form does not load.
inline bool read(const std::string& library, const char* form, std::vector<std::string>& stops,
                 std::string& why) {
  stops.clear();
  const kit::KitHook saved = kit::_errfp;
  kit::_errfp = [](const char*) {};  // errors are read from _kit_err
  kit::kit_clear_error();
  kit::DLibrary* lib = kit::dl_open(library.c_str());
  if (lib == nullptr) {
    why = library + " does not open: error " + std::to_string(kit::_kit_err);
    kit::_errfp = saved;
    return false;
  }
  // Room for any record of the library: only the order of the items is read.
  std::vector<unsigned char> record(4096);
  kit::Form* fm = kit::dl_fmget(form, record.data(), record.size(), nullptr, nullptr, lib);
  if (fm == nullptr) {
    why = std::string(form) + " does not load: error " + std::to_string(kit::_kit_err);
  } else {
    for (const kit::FormItem& item : fm->items)
      if (stops_at(item)) stops.push_back(item_name(item));
    kit::fm_free(fm);
  }
  kit::dl_close(lib);
  kit::kit_clear_error();
  kit::_errfp = saved;
  return fm != nullptr;
}

}  // namespace tab_stops
