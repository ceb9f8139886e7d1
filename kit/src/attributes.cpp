#include "kit/attributes.hpp"

#include <array>
#include <cstring>

#include "window_repaint.hpp"

namespace kit {

namespace {

struct Entry {
  Attr colour;
  Attr mono;
};

// The built-in table: the colour and the monochrome display attribute of each logical
// attribute the kit names; every other number shows as plain text.
constexpr Entry kBuiltin[] = {
    {0x07, 0x07},  // LA_NORMAL
    {0x70, 0x70},  // LA_REVERSE
    {0x71, 0x70},  // LA_PROMPT
    {0x1F, 0x0F},  // LA_TITLE
    {0x30, 0x70},  // LA_FIELD
    {0x2F, 0x09},  // LA_FIELD_HI (mono: bright underlined, so that an empty field shows)
    {0x70, 0x70},  // LA_MESSAGE
    {0x1F, 0x0F},  // LA_WINDOW
    {0x4F, 0x70},  // LA_ERROR
    {0x70, 0x70},  // LA_MENU
    {0x70, 0x07},  // LA_BACKGROUND
    {0x0F, 0x0F},  // LA_MENU_HI
    {0x74, 0x7F},  // LA_MENU_SEL
    {0x1B, 0x07},  // LA_BORDER
    {0x30, 0x70},  // LA_HELP
    {0x5F, 0x70},  // LA_CHOICE
    {0x2F, 0x0F},  // LA_CHOICE_HI
    {0x17, 0x07},  // LA_PROTECTED
    {0x70, 0x70},  // LA_BUTTON
    {0x2F, 0x0F},  // LA_BUTTON_HI
    {0x78, 0x70},  // LA_MENU_DISABLED
    {0x1F, 0x07},  // LA_FORM
    {0x74, 0x7F},  // LA_SELCHAR
};
constexpr int kBuiltinCount = static_cast<int>(sizeof kBuiltin / sizeof kBuiltin[0]);
static_assert(kBuiltinCount <= LATT_COUNT);

struct Table {
  std::array<Attr, LATT_COUNT> colour{};
  std::array<Attr, LATT_COUNT> mono{};
  bool monochrome = false;
  Table() { load_builtin(); }
  void load_builtin() {
    for (int i = 0; i < LATT_COUNT; ++i) {
      colour[static_cast<std::size_t>(i)] = builtin_attr(i, false);
      mono[static_cast<std::size_t>(i)] = builtin_attr(i, true);
    }
  }
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Attr builtin_attr(int logical, bool mono) {
  if (logical < 0 || logical >= kBuiltinCount) logical = LA_NORMAL;
  return mono ? kBuiltin[logical].mono : kBuiltin[logical].colour;
}

Attr display_attr(int logical) {
  if (is_raw_attr(logical)) return static_cast<Attr>(logical & 0xFF);
  if (logical < 0 || logical >= LATT_COUNT) logical = LA_NORMAL;
  const Table& t = table();
  return t.monochrome ? t.mono[static_cast<std::size_t>(logical)]
                      : t.colour[static_cast<std::size_t>(logical)];
}

Attr display_attr(int logical, const AttributeTable* table) {
  if (!table || is_raw_attr(logical)) return display_attr(logical);
  if (logical < 0 || logical >= LATT_COUNT) logical = LA_NORMAL;
  return (*table)[static_cast<std::size_t>(logical)];
}

void install_attribute_table(const std::uint8_t* mono, const std::uint8_t* colour) {
  if (!mono || !colour) return;
  std::memcpy(table().mono.data(), mono, LATT_COUNT);
  std::memcpy(table().colour.data(), colour, LATT_COUNT);
  wn_repaint_all();
}

void reset_attribute_table() {
  table().load_builtin();
  wn_repaint_all();
}

void set_monochrome(bool mono) {
  if (table().monochrome == mono) return;
  table().monochrome = mono;
  wn_repaint_all();
}

bool monochrome() { return table().monochrome; }

}  // namespace kit
