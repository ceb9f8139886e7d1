#pragma once
// Which part of a grid larger than its window shows: the first row and column in view,
// moved only as far as needed to keep a cursor cell in view (with a margin of columns
// ahead of it, so that what follows the cursor shows too).
namespace kit {

class GridView {
 public:
  // A window of `rows_shown` x `cols_shown` cells over a grid of `rows` x `cols`.
  GridView(int rows_shown, int cols_shown, int rows = 0, int cols = 0);
  // The grid's size changed: the view stays inside it.
  void resize(int rows, int cols);
  // Brings (row, col) into view, with `margin` columns after it where the grid has them.
  void follow(int row, int col, int margin = 0);
  void home() { top_ = left_ = 0; }

  int top() const { return top_; }
  int left() const { return left_; }
  int rows_shown() const { return rows_shown_; }
  int cols_shown() const { return cols_shown_; }
  bool shows(int row, int col) const {
    return row >= top_ && row < top_ + rows_shown_ && col >= left_ && col < left_ + cols_shown_;
  }

 private:
  void clamp();
  int rows_shown_, cols_shown_;
  int rows_ = 0, cols_ = 0;
  int top_ = 0, left_ = 0;
};

}  // namespace kit
