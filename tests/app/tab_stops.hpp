#pragma once
// Test helpers: the places Tab stops at in a form of the program's library, by the names of
// its items, so that a key script reaches a field by its name and still reaches it when a
// field is added before it. A field or region is named by its name, a push button by its
// text without the blanks around it ("Save").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/keys.hpp"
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

// The items of `form` that Tab stops at, in the order it moves through them; fails the
// calling test when the library or the form does not load.
inline std::vector<std::string> in_form(const char* form) {
  std::vector<std::string> out;
  const kit::KitHook saved = kit::_errfp;
  kit::_errfp = [](const char*) {};  // errors are checked through _kit_err
  kit::kit_clear_error();
  const std::string path = std::string(MERIDO_BINARY_DIR) + "/merido.vvd";
  kit::DLibrary* lib = kit::dl_open(path.c_str());
  if (lib == nullptr) {
    ADD_FAILURE() << path << " does not open: error " << kit::_kit_err;
    kit::_errfp = saved;
    return out;
  }
  // Room for any record of the library: only the order of the items is read.
  std::vector<unsigned char> record(4096);
  kit::Form* fm = kit::dl_fmget(form, record.data(), record.size(), nullptr, nullptr, lib);
  if (fm == nullptr) {
    ADD_FAILURE() << form << " does not load: error " << kit::_kit_err;
  } else {
    for (const kit::FormItem& item : fm->items)
      if (stops_at(item)) out.push_back(item_name(item));
    kit::fm_free(fm);
  }
  kit::dl_close(lib);
  kit::kit_clear_error();
  kit::_errfp = saved;
  return out;
}

// How many Tabs take the cursor from the item `from` of `form` to its item `to` (`from`
// empty: from the first item, where a form opens); fails the calling test when either is
// not a place Tab stops at, or `to` comes before `from`.
inline int count(const char* form, const std::string& to, const std::string& from = {}) {
  const std::vector<std::string> stops = in_form(form);
  const auto at = [&](const std::string& name) -> int {
    const auto it = std::find(stops.begin(), stops.end(), name);
    if (it == stops.end()) {
      ADD_FAILURE() << form << " has no item " << name << " that Tab stops at";
      return 0;
    }
    return static_cast<int>(it - stops.begin());
  };
  const int tabs = at(to) - (from.empty() ? 0 : at(from));
  EXPECT_GE(tabs, 0) << form << ": " << to << " comes before " << from;
  return std::max(tabs, 0);
}

// The item Tab moves on to from the item `item` of `form`; empty after the last.
inline std::string after(const char* form, const std::string& item) {
  const std::vector<std::string> stops = in_form(form);
  auto it = std::find(stops.begin(), stops.end(), item);
  if (it == stops.end()) {
    ADD_FAILURE() << form << " has no item " << item << " that Tab stops at";
    return {};
  }
  return ++it == stops.end() ? std::string() : *it;
}

// The Tab keys of `count`, then `then`.
inline std::vector<int> keys(const char* form, const std::string& to,
                             const std::vector<int>& then = {}, const std::string& from = {}) {
  std::vector<int> out(static_cast<std::size_t>(count(form, to, from)), kit::K_TAB);
  out.insert(out.end(), then.begin(), then.end());
  return out;
}

}  // namespace tab_stops
