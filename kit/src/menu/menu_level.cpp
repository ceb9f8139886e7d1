/*
 * Holds the item list of one open menu and answers questions about it: which item is at a cell,
 * which one a key selects, and which comes next. The constructor collects the menu items once, and
 * the searches work on indexes into that list, not into the form's own items. Nothing here draws
 * or changes the highlight.
 */
#include "menu/menu_level.hpp"

#include <cwctype>

#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/terminal.hpp"
#include "kit/window.hpp"

namespace kit {

namespace {

char32_t fold(char32_t ch) { return static_cast<char32_t>(std::towupper(static_cast<wint_t>(ch))); }

}  // namespace

// Counts decoded characters, not bytes, so a label with accented letters in UTF-8 is narrower than
// its size().
int label_width(const Field* item) {
  int n = 0;
  for (std::size_t at = 0; at < item->picture.size(); ++n) utf8_next(item->picture, at);
  return n;
}

char32_t label_char(const Field* item, int pos) {
  const std::string& label = item->picture;
  std::size_t at = 0;
  for (int i = 0; at < label.size(); ++i) {
    char32_t ch = utf8_next(label, at);
    if (i == pos) return ch;
  }
  return 0;
}

MenuLevel::MenuLevel(Form* m, bool top) : menu(m) {
  for (const auto& it : m->items)
    if (it.field && it.field->is_menuitem()) items.push_back(it.field.get());
  // A single item is not taken for a bar here; only the top menu can become one, further down.
  bar = items.size() > 1;
  for (const Field* f : items)
    if (f->row != items.front()->row) bar = false;
  // A pull-down of one item is still a pull-down, whatever its height.
  if (top && items.size() == 1 && m->wnp && m->wnp->inner_rows() == 1) bar = true;
}

Window* MenuLevel::window() const { return menu->wnp; }

bool MenuLevel::selectable(int index) const {
  return index >= 0 && index < static_cast<int>(items.size()) &&
         (items[index]->opts & SFO_SKIP) == 0;
}

int MenuLevel::item_at(int row, int col) const {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    int r = item_screen_row(*this, i), c = item_screen_col(*this, i);
    if (row == r && col >= c && col < c + label_width(items[i])) return i;
  }
  return -1;
}

int MenuLevel::item_for_key(int key) const {
  int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    // Starts behind the highlighted item and reaches it last: with 4 items and cur 2 the order is
    // 3, 0, 1, 2. Repeated presses thus go round items sharing a letter.
    int i = (cur + k) % n;
    const Field* f = items[i];
    if (f->selch_pos == NO_SELCH || !selectable(i)) continue;
    char32_t ch = label_char(f, f->selch_pos);
    if (ch != 0 && fold(ch) == fold(static_cast<char32_t>(key))) return i;
  }
  return -1;
}

int MenuLevel::neighbour(int from, int step) const {
  int n = static_cast<int>(items.size());
  for (int k = 1; k < n; ++k) {
    // Adding n keeps the remainder from being negative: from 0 with step -1 and 4 items gives 3.
    int i = ((from + step * k) % n + n) % n;
    if (selectable(i)) return i;
  }
  return from;
}

Form* pulldown_of(const Field* item) {
  if (!item || !item->pulldown || item->pulldown->kind != FM_MENU) return nullptr;
  if (item->action == ItemAction::MenuCall) return item->pulldown;
  // An item without an action still opens its pull-down when opens_pulldown is set.
  if (item->action == ItemAction::None && item->opens_pulldown) return item->pulldown;
  return nullptr;
}

int item_screen_row(const MenuLevel& level, int index) {
  return level.window()->top() + level.items[index]->row;
}

int item_screen_col(const MenuLevel& level, int index) {
  return level.window()->left() + level.items[index]->col;
}

}  // namespace kit
