#pragma once
// The 80 x 25 cell buffer the kit draws into, and the record of what the terminal has
// already been sent, so that a flush sends only the cells that changed.
#include <array>
#include <cstddef>
#include <vector>

#include "kit/attributes.hpp"

namespace kit {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLS = 80;

struct Cell {
  char32_t ch = U' ';
  Attr att = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellUpdate {
  int row;
  int col;
  Cell cell;
};

struct CursorState {
  int row = 0;
  int col = 0;
  bool visible = false;
  friend bool operator==(const CursorState&, const CursorState&) = default;
};

class Screen {
 public:
  Screen();

  static constexpr bool in_bounds(int row, int col) {
    return row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS;
  }

  // Cells outside the screen are ignored on writing; reading one gives a blank.
  void put(int row, int col, const Cell& cell);
  Cell get(int row, int col) const;
  void clear(Attr att = 0x07);

  void set_cursor(int row, int col);
  void show_cursor(bool visible);
  const CursorState& cursor() const { return cursor_; }

  // The cells that differ from what was last taken, in row order; afterwards they count
  // as sent. The cursor is not part of the list.
  std::vector<CellUpdate> take_changes();
  // Every cell counts as unsent (after the terminal lost its contents).
  void invalidate();
  std::size_t pending_changes() const;

 private:
  using Grid = std::array<Cell, SCREEN_ROWS * SCREEN_COLS>;
  Grid cells_;
  Grid sent_;
  std::array<bool, SCREEN_ROWS * SCREEN_COLS> dirty_{};
  bool all_dirty_ = true;
  CursorState cursor_;
};

// The kit's screen.
Screen& screen();

}  // namespace kit
