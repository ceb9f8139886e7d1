/*
 * Keeps the grid of cells the program draws into and works out what a terminal must redraw. Writes
 * mark cells dirty, and take_changes compares those with the copy last handed out in sent_.
 */
#include "kit/screen.hpp"

namespace kit {

// U'\0' differs from the blanks that clear() writes, so the first clear() makes the whole grid
// count as changed.
Screen::Screen() { sent_.fill(Cell{U'\0', 0}); }

void Screen::put(int row, int col, const Cell& cell) {
  if (!in_bounds(row, col)) return;
  const std::size_t i = static_cast<std::size_t>(row * SCREEN_COLS + col);
  cells_[i] = cell;
  dirty_[i] = true;
}

Cell Screen::get(int row, int col) const {
  if (!in_bounds(row, col)) return Cell{};
  return cells_[static_cast<std::size_t>(row * SCREEN_COLS + col)];
}

void Screen::clear(Attr att) {
  cells_.fill(Cell{U' ', att});
  dirty_.fill(true);
}

void Screen::set_cursor(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
}

void Screen::show_cursor(bool visible) { cursor_.visible = visible; }

std::vector<CellUpdate> Screen::take_changes() {
  std::vector<CellUpdate> out;
  for (int r = 0; r < SCREEN_ROWS; ++r) {
    for (int c = 0; c < SCREEN_COLS; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * SCREEN_COLS + c);
      if (!dirty_[i] && !all_dirty_) continue;
      dirty_[i] = false;
      // A cell changed from A to B and back to A between two calls is left out; after invalidate()
      // it is sent anyway.
      if (!all_dirty_ && cells_[i] == sent_[i]) continue;
      sent_[i] = cells_[i];
      out.push_back(CellUpdate{r, c, cells_[i]});
    }
  }
  // Reset only after the loops, since the flag has to hold for the whole grid.
  all_dirty_ = false;
  return out;
}

void Screen::invalidate() { all_dirty_ = true; }

std::size_t Screen::pending_changes() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (all_dirty_ || (dirty_[i] && !(cells_[i] == sent_[i]))) ++n;
  return n;
}

Screen& screen() {
  static Screen s;
  return s;
}

}  // namespace kit
