// Random stacking against a plain model: whatever order windows go up and down and are
// written to, the screen equals the windows painted bottom to top over the blank screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class WindowStackTest : public ScriptKit {};

// What one window should hold. These windows have no border, so rows and cols are also the inside
// size and text covers the whole window.
struct Model {
  int row, col, rows, cols, att;
  std::vector<std::string> text;  // inside rows as written
};

TEST_F(WindowStackTest, RandomUpDownAndWritesMatchPaintingInOrder) {
  // The fixed seed repeats the same run, so a step number in a failure message can be reached
  // again.
  std::mt19937 rng(20240607);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  constexpr int kWindows = 6;
  std::vector<Window*> wins;
  std::vector<Model> models;
  for (int i = 0; i < kWindows; ++i) {
    // The ranges let windows hang over the screen's edges: 12 rows from row 22 would end at row
    // 33, past the last row, 24. LA_WINDOW + i gives each window its own attribute number, so a
    // cell also tells whose it is.
    Model m{pick(-3, 22), pick(-5, 75), pick(1, 12), pick(1, 30), LA_WINDOW + i, {}};
    m.text.assign(static_cast<std::size_t>(m.rows),
                  std::string(static_cast<std::size_t>(m.cols), ' '));
    wins.push_back(wn_def(m.row, m.col, m.rows, m.cols, m.att, nullptr));
    models.push_back(m);
  }
  std::vector<int> order;  // indexes of the windows on screen, bottom first
  for (int step = 0; step < 400; ++step) {
    const int i = pick(0, kWindows - 1);
    switch (pick(0, 2)) {
      case 0:
        wins[static_cast<std::size_t>(i)]->up();
        // up() on a window already up raises it, so the model drops the old entry before adding it
        // on top.
        order.erase(std::remove(order.begin(), order.end(), i), order.end());
        order.push_back(i);
        break;
      case 1:
        // The window may already be down; then neither the stack nor the model may change.
        wins[static_cast<std::size_t>(i)]->down();
        order.erase(std::remove(order.begin(), order.end(), i), order.end());
        break;
      case 2: {
        Model& m = models[static_cast<std::size_t>(i)];
        const int r = pick(0, m.rows - 1), c = pick(0, m.cols - 1);
        const std::string s(1, static_cast<char>('a' + step % 26));
        // The write also goes to windows that are down, and their text must show at the next up().
        v_stattpl(r, c, s.c_str(), ATT_OWN, 2, wins[static_cast<std::size_t>(i)]);
        m.text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = s[0];
        break;
      }
    }
    // Comparing at steps 19, 39 and so on to 399 lets up to 20 operations pile up in one flush.
    if (step % 20 != 19) continue;
    refresh();
    std::vector<std::string> want(SCREEN_ROWS, std::string(SCREEN_COLS, ' '));
    std::vector<std::vector<int>> want_att(SCREEN_ROWS, std::vector<int>(SCREEN_COLS, LA_NORMAL));
    // Bottom first, so a later window overwrites the cells it shares with an earlier one.
    for (int idx : order) {
      const Model& m = models[static_cast<std::size_t>(idx)];
      for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.cols; ++c)
          if (Screen::in_bounds(m.row + r, m.col + c)) {
            want[static_cast<std::size_t>(m.row + r)][static_cast<std::size_t>(m.col + c)] =
                m.text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            want_att[static_cast<std::size_t>(m.row + r)][static_cast<std::size_t>(m.col + c)] =
                m.att;
          }
    }
    for (int r = 0; r < SCREEN_ROWS; ++r) {
      ASSERT_EQ(term->line(r), want[static_cast<std::size_t>(r)])
          << "step " << step << " row " << r;
      for (int c = 0; c < SCREEN_COLS; ++c)
        ASSERT_EQ(term->attr_at(r, c),
                  display_attr(want_att[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))
            << "step " << step << " at " << r << "," << c;
    }
    // A window raised twice must still be on the stack once.
    ASSERT_EQ(wn_stack().size(), order.size());
  }
  for (Window* w : wins) wn_free(w);
}

}  // namespace
