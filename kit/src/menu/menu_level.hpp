#pragma once
// One open level of a menu run: a menu on screen, its items and the highlighted one.
#include <vector>

namespace kit {

struct Form;
struct Field;
struct Window;

struct MenuLevel {
  Form* menu = nullptr;
  std::vector<Field*> items;  // the menu's items, in file order
  int cur = 0;                // the highlighted item
  bool bar = false;           // a bar: items side by side on one row

  // `top`: the menu mn_proc runs, which may be a bar of a single item.
  MenuLevel(Form* menu, bool top);
  Field* current() const { return items.empty() ? nullptr : items[cur]; }
  Window* window() const;
  // The item showing at a screen cell, or -1.
  int item_at(int row, int col) const;
  // The item whose selection character is `key` (letter case ignored), searching from the
  // one after the highlighted item; -1 if none.
  int item_for_key(int key) const;
  // The next item from `from` in direction `step` (+1 or -1) that may be highlighted,
  // wrapping round; `from` when there is none other.
  int neighbour(int from, int step) const;
  bool selectable(int index) const;
};

// Characters in an item's label.
int label_width(const Field* item);
// The character at position `pos` of an item's label, or 0 past its end.
char32_t label_char(const Field* item, int pos);

// The pull-down an item opens when selected, or null.
Form* pulldown_of(const Field* item);

// Screen row and column of an item's label.
int item_screen_row(const MenuLevel& level, int index);
int item_screen_col(const MenuLevel& level, int index);

}  // namespace kit
