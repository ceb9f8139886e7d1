/*
 * Holds a grid of cells in memory, each with a character, a set of braille dots and an attribute,
 * and copies it to a window on request. Plotting and text both reach a cell through one
 * bounds-checked lookup, so whatever falls outside the grid is dropped. When a cell has both a
 * character and dots, the character is what shows. Drawing passes each cell to the window, blanks
 * included.
 */
#include "kit/canvas.hpp"

#include <algorithm>

#include "kit/terminal.hpp"
#include "kit/window.hpp"

namespace kit {

// The fourth row's bits, 0x40 and 0x80, break the sequence of the others, hence a table instead of
// a shift. For x 1, y 2 the bit is 0x20.
std::uint8_t braille_bit(int x, int y) {
  static constexpr std::uint8_t BITS[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
  return BITS[x & 1][y & 3];
}

Canvas::Canvas(int rows, int cols, bool braille)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      braille_(braille),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)) {}

Canvas::CellState* Canvas::at(int row, int col) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return nullptr;
  return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                 static_cast<std::size_t>(col)];
}

const Canvas::CellState* Canvas::at(int row, int col) const {
  return const_cast<Canvas*>(this)->at(row, col);
}

void Canvas::plot(int x, int y, int att, char32_t plain) {
  // Division rounds toward zero, so x = -1 would otherwise land in column 0.
  if (x < 0 || y < 0) return;
  CellState* cell = at(y / dots_down(), x / dots_across());
  if (cell == nullptr) return;
  if (braille_) {
    cell->dots |= braille_bit(x % 2, y % 4);
  } else {
    cell->ch = plain;
  }
  cell->att = att;
}

int Canvas::text(int row, int col, std::string_view utf8, int att) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t ch = utf8_next(utf8, pos);
    if (CellState* cell = at(row, col)) {
      cell->dots = 0;
      cell->ch = ch;
      cell->att = att;
    }
    // The column advances even outside the grid, so text that starts left of it still shows its
    // tail.
    ++col;
  }
  return col;
}

// A cell outside the grid counts as taken; a width of 0 or less gives true.
bool Canvas::free(int row, int col, int width) const {
  for (int c = col; c < col + width; ++c) {
    const CellState* cell = at(row, c);
    if (cell == nullptr || cell->dots != 0 || cell->ch != 0) return false;
  }
  return true;
}

void Canvas::clear() { std::fill(cells_.begin(), cells_.end(), CellState{}); }

char32_t Canvas::glyph(int row, int col) const {
  const CellState* cell = at(row, col);
  if (cell == nullptr) return U' ';
  if (cell->ch != 0) return cell->ch;
  if (cell->dots != 0) return static_cast<char32_t>(0x2800 + cell->dots);
  return U' ';
}

int Canvas::att(int row, int col) const {
  const CellState* cell = at(row, col);
  return cell == nullptr ? ATT_OWN : cell->att;
}

void Canvas::draw(Window& window, int row, int col, int background) const {
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) {
      const int cell_att = at(r, c)->att;
      window.put(row + r, col + c, glyph(r, c), cell_att == ATT_OWN ? background : cell_att);
    }
  }
}

}  // namespace kit
