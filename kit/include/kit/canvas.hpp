#pragma once
// A drawing of dots and short texts on a rectangle of cells, to be put into a window. With
// braille each cell holds 2 x 4 dots (U+2800 to U+28FF); without, a cell is one dot, shown
// as the plain character its plot names. A text written on a cell hides its dots.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

struct Window;

class Canvas {
 public:
  Canvas(int rows, int cols, bool braille);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool braille() const { return braille_; }
  // Dots across and down: 2 and 4 per cell with braille, else 1 and 1.
  int dot_cols() const { return cols_ * dots_across(); }
  int dot_rows() const { return rows_ * dots_down(); }
  int dots_across() const { return braille_ ? 2 : 1; }
  int dots_down() const { return braille_ ? 4 : 1; }

  // A dot at (x, y), from the top left; outside the canvas it is dropped. Its cell takes
  // `att` (a logical attribute, raw_attr(...), or ATT_OWN); without braille the cell shows
  // `plain`.
  void plot(int x, int y, int att, char32_t plain = U'.');
  // Text on one row of cells from `col` (UTF-8), cut at the canvas's edge; returns the
  // column after it.
  int text(int row, int col, std::string_view utf8, int att);
  // Whether the cells from `col` on, `width` of them, hold neither dots nor text.
  bool free(int row, int col, int width) const;
  void clear();

  // The character and attribute a cell shows.
  char32_t glyph(int row, int col) const;
  int att(int row, int col) const;

  // Into the window's inside from (row, col); cells with nothing drawn (and
  // those drawn in ATT_OWN) get `background`.
  void draw(Window& window, int row, int col, int background) const;

 private:
  struct CellState {
    std::uint8_t dots = 0;  // braille dot bits
    char32_t ch = 0;        // a text's or a plain dot's character; 0: none
    int att = -1;           // ATT_OWN
  };
  CellState* at(int row, int col);
  const CellState* at(int row, int col) const;
  int rows_, cols_;
  bool braille_;
  std::vector<CellState> cells_;
};

// The braille bit of the dot at (x, y) of a cell (x 0..1, y 0..3).
std::uint8_t braille_bit(int x, int y);

}  // namespace kit
