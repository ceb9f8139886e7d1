#pragma once
// Test helpers: Tabs to an item of a form of the program's library by the item's name (see
// form_tab_stops.hpp); a failure to find it fails the calling test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form_tab_stops.hpp"
#include "kit/keys.hpp"

namespace tab_stops {

// The items of `form` of the built library that Tab stops at, in order.
inline std::vector<std::string> in_form(const char* form) {
  std::vector<std::string> stops;
  std::string why;
  if (!read(std::string(MERIDO_BINARY_DIR) + "/merido.vvd", form, stops, why)) ADD_FAILURE() << why;
  return stops;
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
