/*
 * Keeps the top-left cell of a view onto a larger grid. resize and follow both end in clamp, which
 * holds the view inside the grid, or at 0 when the grid is smaller.
 */
#include "kit/grid_view.hpp"

#include <algorithm>

namespace kit {

GridView::GridView(int rows_shown, int cols_shown, int rows, int cols)
    : rows_shown_(std::max(rows_shown, 1)), cols_shown_(std::max(cols_shown, 1)) {
  resize(rows, cols);
}

void GridView::resize(int rows, int cols) {
  rows_ = std::max(rows, 0);
  cols_ = std::max(cols, 0);
  clamp();
}

void GridView::follow(int row, int col, int margin) {
  if (row < top_) top_ = row;
  if (row >= top_ + rows_shown_) top_ = row - rows_shown_ + 1;
  const int ahead = std::min(std::max(margin, 0), cols_shown_ - 1);
  if (col < left_) left_ = col;
  // With 10 columns shown from 0, column 8 and margin 3 give 8 + 3 - 10 + 1 = 2.
  if (col + ahead >= left_ + cols_shown_) left_ = col + ahead - cols_shown_ + 1;
  clamp();
}

void GridView::clamp() {
  top_ = std::clamp(top_, 0, std::max(rows_ - rows_shown_, 0));
  left_ = std::clamp(left_, 0, std::max(cols_ - cols_shown_, 0));
}

}  // namespace kit
