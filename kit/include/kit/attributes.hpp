#pragma once
// Display attributes and the logical attribute table.
//
// A display attribute is one byte: the low nibble is the foreground colour, the high
// nibble the background colour, in the 16-colour order below. Windows, texts and fields
// name logical attributes (0 to 101); the kit turns a logical attribute into a display
// attribute through the current table, which has one column for colour displays and one
// for monochrome displays. The built-in table serves until a form library installs its own.
#include <array>
#include <cstdint>

namespace kit {

using Attr = std::uint8_t;

enum Colour : int {
  BLACK = 0,
  BLUE = 1,
  GREEN = 2,
  CYAN = 3,
  RED = 4,
  MAGENTA = 5,
  BROWN = 6,
  LIGHTGREY = 7,
  DARKGREY = 8,
  LIGHTBLUE = 9,
  LIGHTGREEN = 10,
  LIGHTCYAN = 11,
  LIGHTRED = 12,
  LIGHTMAGENTA = 13,
  YELLOW = 14,
  WHITE = 15,
};

constexpr Attr make_attr(int fg, int bg) { return static_cast<Attr>(((bg & 15) << 4) | (fg & 15)); }
constexpr int attr_fg(Attr a) { return a & 15; }
constexpr int attr_bg(Attr a) { return (a >> 4) & 15; }

// Number of logical attributes in a table (and bytes in each column of a library's table).
constexpr int LATT_COUNT = 102;

// The logical attributes the kit itself uses. A program may use any number below LATT_COUNT.
enum LogicalAttr : int {
  LA_NORMAL = 0,          // plain text
  LA_REVERSE = 1,         // reverse video
  LA_PROMPT = 2,          // key-prompt line
  LA_TITLE = 3,           // window titles
  LA_FIELD = 4,           // a data field
  LA_FIELD_HI = 5,        // the field the cursor is in
  LA_MESSAGE = 6,         // a form's message line
  LA_WINDOW = 7,          // a plain bordered window
  LA_ERROR = 8,           // error window and kit error pop-up
  LA_MENU = 9,            // menu bar and pull-downs
  LA_BACKGROUND = 10,     // background behind the forms
  LA_MENU_HI = 11,        // the menu item under the cursor
  LA_MENU_SEL = 12,       // selection character of a menu item
  LA_BORDER = 13,         // borders of forms
  LA_HELP = 14,           // the help window
  LA_CHOICE = 15,         // the choice window
  LA_CHOICE_HI = 16,      // the choice under the cursor
  LA_PROTECTED = 17,      // a protected field
  LA_BUTTON = 18,         // a push button
  LA_BUTTON_HI = 19,      // the push button the cursor is on
  LA_MENU_DISABLED = 20,  // a menu item that cannot be chosen
  LA_FORM = 21,           // the inside of a data form
  LA_SELCHAR = 22,        // selection character of a push button
};

// A value of this form given where a logical attribute is expected is taken as the display
// attribute `a` itself, bypassing the table.
constexpr int raw_attr(Attr a) { return 0x100 | a; }
constexpr bool is_raw_attr(int att) { return att >= 0 && (att & ~0xFF) == 0x100; }

// The display attribute of a logical attribute (or of a raw attribute) in the current mode.
// Numbers outside the table give the entry of LA_NORMAL.
Attr display_attr(int logical);

// A form library's table as its windows use it: the display attribute of each logical
// attribute, in the column for this display.
using AttributeTable = std::array<Attr, LATT_COUNT>;
// The display attribute of a logical (or raw) attribute through `table`; the kit's current
// table when it is null.
Attr display_attr(int logical, const AttributeTable* table);

// Install a table for every window that has none of its own: `mono` and `colour` hold
// LATT_COUNT bytes each.
void install_attribute_table(const std::uint8_t* mono, const std::uint8_t* colour);
// Back to the built-in table.
void reset_attribute_table();

// The built-in table's entries (for tests and for tools that write a library).
Attr builtin_attr(int logical, bool mono);

// Monochrome mode: the mono column is used. Set by kit_init when the terminal has no colours.
void set_monochrome(bool mono);
bool monochrome();

}  // namespace kit
