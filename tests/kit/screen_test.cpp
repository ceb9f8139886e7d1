/*
 * Checks how few cells a refresh sends and how a bare Screen treats positions out of range. The
 * window test reads the scripted terminal's counters after each refresh, so its steps build on one
 * another. The other drives its own Screen directly.
 */
#include <gtest/gtest.h>

#include "kit/screen.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class FlushTest : public ScriptKit {};

TEST_F(FlushTest, AFlushSendsOnlyTheCellsThatChanged) {
  Window* w = wn_def(2, 2, 10, 40, LA_WINDOW, _bdr_sln);
  w->up();
  refresh();
  // 10 rows of 40 columns, border included.
  EXPECT_EQ(term->last_draw_cells(), 400u);

  v_stattpl(0, 0, "abc", ATT_OWN, 2, w);
  refresh();
  EXPECT_EQ(term->last_draw_cells(), 3u);

  // Writing the same text again changes nothing: nothing is sent.
  const int draws = term->draw_calls();
  v_stattpl(0, 0, "abc", ATT_OWN, 2, w);
  refresh();
  EXPECT_EQ(term->draw_calls(), draws);

  // A change that is undone before the flush sends nothing either.
  v_stattpl(0, 0, "x", ATT_OWN, 2, w);
  // This puts back the character last sent, so the flush must compare contents, not count writes.
  v_stattpl(0, 0, "a", ATT_OWN, 2, w);
  refresh();
  EXPECT_EQ(term->draw_calls(), draws);

  // Only the cursor moves: one draw, no cells.
  screen().set_cursor(3, 3);
  screen().show_cursor(true);
  refresh();
  EXPECT_EQ(term->draw_calls(), draws + 1);
  EXPECT_EQ(term->last_draw_cells(), 0u);
  EXPECT_EQ(term->cursor(), (CursorState{3, 3, true}));
  wn_free(w);
}

TEST_F(FlushTest, ScreenClipsWritesAndReadsOutside) {
  Screen s;
  s.put(-1, 0, Cell{U'x', 0x07});
  s.put(25, 0, Cell{U'x', 0x07});
  s.put(0, 80, Cell{U'x', 0x07});
  s.put(24, 79, Cell{U'y', 0x1F});
  EXPECT_EQ(s.get(24, 79), (Cell{U'y', 0x1F}));
  EXPECT_EQ(s.get(30, 0), Cell{});
  // A new Screen reports all 25 x 80 = 2000 cells as changed; taking them empties the pending set
  // until invalidate() marks them again.
  const auto first = s.take_changes();
  EXPECT_EQ(first.size(), static_cast<std::size_t>(SCREEN_ROWS * SCREEN_COLS));
  EXPECT_EQ(s.pending_changes(), 0u);
  s.invalidate();
  EXPECT_EQ(s.take_changes().size(), first.size());
}

}  // namespace
