// The scrollable grid's view: a cursor cell kept in view with as little movement as
// possible, a margin ahead of it, and the view inside the grid.
#include <gtest/gtest.h>

#include "kit/grid_view.hpp"

namespace {

struct FollowCase {
  const char* about;
  int row, col, margin;
  int top, left;  // the view after following from (0, 0)
};

TEST(GridView, FollowingACellMovesTheViewOnlyAsFarAsNeeded) {
  const FollowCase cases[] = {
      {"a cell in view", 3, 10, 0, 0, 0},
      {"below the last row", 12, 0, 0, 3, 0},
      {"right of the last column", 0, 25, 0, 0, 6},
      {"with columns ahead of it", 0, 15, 8, 0, 4},
      {"past the grid's end", 40, 200, 0, 10, 76},
      {"a margin past the grid's end", 0, 90, 30, 0, 76},
  };
  for (const FollowCase& c : cases) {
    kit::GridView view(10, 20, 20, 96);
    view.follow(c.row, c.col, c.margin);
    EXPECT_EQ(view.top(), c.top) << c.about;
    EXPECT_EQ(view.left(), c.left) << c.about;
  }
}

TEST(GridView, BackUpAndLeftTheCellBecomesTheFirstShown) {
  kit::GridView view(10, 20, 50, 96);
  view.follow(30, 60);
  EXPECT_TRUE(view.shows(30, 60));
  view.follow(25, 50);
  EXPECT_EQ(view.top(), 21) << "still in view: no move";
  view.follow(5, 10);
  EXPECT_EQ(view.top(), 5);
  EXPECT_EQ(view.left(), 10);
  EXPECT_FALSE(view.shows(4, 10));
  EXPECT_FALSE(view.shows(5, 30));
}

TEST(GridView, AGridSmallerThanTheWindowNeverScrolls) {
  kit::GridView view(10, 20, 3, 5);
  view.follow(2, 4, 10);
  EXPECT_EQ(view.top(), 0);
  EXPECT_EQ(view.left(), 0);
  view.follow(30, 30);
  view.resize(40, 40);
  EXPECT_EQ(view.top(), 0) << "following outside the grid went nowhere";
  view.follow(35, 35);
  view.resize(3, 5);
  EXPECT_EQ(view.top(), 0) << "a grid that shrank pulls the view back";
  EXPECT_EQ(view.left(), 0);
}

}  // namespace
