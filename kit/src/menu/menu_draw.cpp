/*
 * Paints menu levels into their windows and works out where a pull-down opens. draw_level goes
 * through draw_item for each item, while the bar note and the backdrop come from callbacks that
 * the program registers and that may be absent. Positions in draw_item are relative to the menu's
 * window; place_pulldown works in screen coordinates.
 */
#include "menu/menu_draw.hpp"

#include <algorithm>
#include <string>

#include "kit/borders.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/menu.hpp"
#include "kit/screen.hpp"
#include "kit/window.hpp"
#include "menu/menu_level.hpp"

namespace kit {

namespace {

BarNote g_bar_note = nullptr;
MenuBackdrop g_backdrop = nullptr;

char32_t checkmark_glyph(const Form* menu) {
  char mark = menu->checkmark ? menu->checkmark : DEFAULT_CHECKMARK;
  char32_t ch = cp437_to_unicode(static_cast<unsigned char>(mark));
  // Without Unicode a check would come out as '?', which reads as a fault.
  if (!wn_utf8() && ascii_fallback(ch) == '?') return U'x';
  return ch;
}

}  // namespace

void draw_item(const MenuLevel& level, int index, bool highlighted) {
  Window* w = level.window();
  const Field* f = level.items[index];
  // An item that cannot be selected keeps its skip attribute even when it is the highlighted one.
  const int att = !level.selectable(index) ? f->skip_att : highlighted ? f->act_att : f->inact_att;
  const int width = label_width(f);
  // The highlighted item is one bar of its attribute, its selection character included (as
  // on a push button): a letter in the selection attribute would break the bar.
  const bool letter = !highlighted;
  for (int i = 0; i < width; ++i) {
    const int a = (letter && i == f->selch_pos) ? f->selch_att : att;
    w->put(f->row, f->col + i, label_char(f, i), a);
  }
  if (f->action == ItemAction::CheckMark) {
    // A label in column 0 has no room before it, so its mark goes right behind: a label 4 wide at
    // column 0 has it in column 4.
    const int mark_col = f->col > 0 ? f->col - 1 : f->col + width;
    w->put(f->row, mark_col, f->checked ? checkmark_glyph(level.menu) : U' ', f->inact_att);
  }
}

void draw_level(const MenuLevel& level) {
  for (int i = 0; i < static_cast<int>(level.items.size()); ++i)
    draw_item(level, i, i == level.cur);
}

void set_bar_note(BarNote note) { g_bar_note = note; }

void set_menu_backdrop(MenuBackdrop draw) { g_backdrop = draw; }

void draw_backdrop() {
  if (g_backdrop) g_backdrop();
}

void draw_bar_note(const MenuLevel& bar) {
  Window* w = bar.window();
  if (!bar.bar || !w || !g_bar_note || bar.items.empty()) return;
  int from = 0;
  for (const Field* item : bar.items) from = std::max(from, item->col + label_width(item) + 1);
  const int row = bar.items.front()->row;
  // With 80 inner columns and from at 30 the width is 49, so a note of 5 characters starts at
  // column 74 and column 79 stays blank.
  const int width = w->inner_cols() - from - 1;  // a blank stays at the right edge
  if (width <= 0) return;
  std::string note = g_bar_note();
  if (static_cast<int>(note.size()) > width) note.resize(width);
  // Clears the whole area first, so that a shorter note leaves nothing of a longer one.
  w->fill(row, from, 1, width + 1, U' ');
  w->put_text(row, from + width - static_cast<int>(note.size()), note);
}

void place_pulldown(const MenuLevel& parent, int index, Form* pulldown) {
  Window* w = pulldown->wnp;
  const int edge = w->border ? 1 : 0;
  int row, col;
  if (parent.bar) {
    row = item_screen_row(parent, index) + 1;
    // Stepping back by the border puts the pull-down's first inner column under the label.
    col = item_screen_col(parent, index) - edge;
  } else {
    const Window* pw = parent.window();
    row = item_screen_row(parent, index) - edge;
    col = pw->col + pw->cols;
    // No room on the right, so it opens on the parent's left side.
    if (col + w->cols > SCREEN_COLS) col = pw->col - w->cols;
  }
  // The inner max keeps the upper bound from falling below 0 for a window larger than the screen,
  // which std::clamp does not allow.
  w->row = std::clamp(row, 0, std::max(0, SCREEN_ROWS - w->rows));
  w->col = std::clamp(col, 0, std::max(0, SCREEN_COLS - w->cols));
}

}  // namespace kit
