#pragma once
// A field's choice list as its form defines it.
#include <cstdint>
#include <memory>
#include <string>

#include "kit/attributes.hpp"

namespace kit {

// Choice-list option bits (`cl_flags`).
constexpr std::uint16_t CL_ONLY = 0x0001;  // the field takes only the values of its list

// A field's choice list: its window and the section of the choice-list file it shows.
struct ChoiceListDef {
  int row = 0, col = 0, rows = 0, cols = 0;
  int chosen = 0;  // the choice highlighted first; keeps the one last chosen
  int title_loc = 0;
  std::uint16_t flags = 0;
  std::uint8_t act_att = 0, att = 0, border = 1, bdr_att = 0, title_att = 0;
  std::uint8_t load = 0;
  std::string title;
  std::string section;  // "*" + section name
  std::string help;
  // The attribute table of the form library the list was loaded from; none: the kit's.
  std::shared_ptr<const AttributeTable> atts;
};

}  // namespace kit
