/*
 * Checks windows by what reaches the scripted terminal: borders, titles, stacking, text output,
 * clipping and attribute tables. The window tests mostly follow one path: wn_def makes a window,
 * up() shows it, v_stattpl or sw_title writes to it, refresh() sends the changes, and the terminal
 * is read cell by cell. The terminal shows a change only after refresh(), so it comes before the
 * reads. Expected positions are screen positions: the window's origin, plus one for a border, plus
 * the inside position.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class WindowTest : public ScriptKit {};

// Columns first..first+n of a screen row as text.
std::string span(ScriptTerminal* t, int row, int first, int n) {
  std::string s;
  // Each cell is encoded as UTF-8 on its own, so n counts cells, not bytes, and the result
  // compares directly with literals holding line characters.
  for (int c = first; c < first + n; ++c) s += utf8_encode(t->char_at(row, c));
  return s;
}

TEST_F(WindowTest, BordersOfEveryStyleInUnicodeAndAscii) {
  struct Case {
    int style;
    bool utf8;
    const char* top;     // top-left, top, top-right
    const char* middle;  // left, inside, right
    const char* bottom;  // bottom-left, bottom, bottom-right
  };
  const Case cases[] = {
      {1, true, "┌─┐", "│ │", "└─┘"},  {2, true, "╔═╗", "║ ║", "╚═╝"},
      {3, true, "█▀█", "█ █", "█▄█"},  {4, true, "   ", "   ", "   "},
      {5, true, "▓▓▓", "▓ ▓", "▓▓▓"},  {6, true, "***", "* *", "***"},
      {1, false, "+-+", "| |", "+-+"}, {2, false, "+-+", "| |", "+-+"},
      {3, false, "###", "# #", "###"}, {5, false, "###", "# #", "###"},
      {6, false, "***", "* *", "***"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("style " + std::to_string(k.style) + (k.utf8 ? " utf8" : " ascii"));
    // The mode belongs to the terminal, so each case starts the kit anew before it makes its
    // window, and frees that window before the next start.
    start(k.utf8);
    // A 3 x 3 window with a border has a single inside cell, so three spans of three cells cover
    // all eight border cells and the inside.
    Window* w = wn_def(5, 10, 3, 3, LA_WINDOW, border_of_style(k.style));
    ASSERT_NE(w, nullptr);
    w->up();
    refresh();
    EXPECT_EQ(span(term, 5, 10, 3), k.top);
    EXPECT_EQ(span(term, 6, 10, 3), k.middle);
    EXPECT_EQ(span(term, 7, 10, 3), k.bottom);
    wn_free(w);
  }
}

TEST_F(WindowTest, NullBorderMeansNoneAndDoubleLineIsNamed) {
  Window* plain = wn_def(0, 0, 2, 4, LA_WINDOW, nullptr);
  Window* dln = wn_def(0, 0, 2, 4, LA_WINDOW, _bdr_dln);
  EXPECT_EQ(plain->border, BDR_NONE);
  // Without a border both rows are inside; with one, 4 columns leave 2.
  EXPECT_EQ(plain->inner_rows(), 2);
  EXPECT_EQ(dln->border, BDR_DOUBLE);
  EXPECT_EQ(dln->inner_cols(), 2);
  wn_free(plain);
  wn_free(dln);
}

TEST_F(WindowTest, TitlesAtTheSixPlaces) {
  struct Case {
    int place;
    int row;  // frame row
    int col;  // frame column where the title starts
  };
  // A window of 12 columns: the border leaves 10 for a title of 4.
  const Case cases[] = {{1, 0, 1}, {2, 0, 4}, {3, 0, 7}, {4, 4, 1}, {5, 4, 4}, {6, 4, 7}};
  for (const Case& k : cases) {
    SCOPED_TRACE("place " + std::to_string(k.place));
    Window* w = wn_def(2, 20, 5, 12, LA_WINDOW, _bdr_sln);
    ASSERT_EQ(sw_title("Tttl", LA_TITLE, k.place, w), 1);
    w->up();
    refresh();
    EXPECT_EQ(span(term, 2 + k.row, 20 + k.col, 4), "Tttl");
    EXPECT_EQ(term->attr_at(2 + k.row, 20 + k.col), display_attr(LA_TITLE));
    // The border row without the title must stay whole.
    const int other = k.row == 0 ? 4 : 0;
    EXPECT_EQ(span(term, 2 + other, 20, 12), other == 0 ? "┌──────────┐" : "└──────────┘");
    wn_free(w);
  }
}

TEST_F(WindowTest, TitleTakesBorderAttributeFor127AndIsCutToTheBorder) {
  Window* w = wn_def(0, 0, 3, 8, LA_WINDOW, _bdr_dln);
  w->bdr_att = LA_BORDER;
  sw_title("A very long title", TITLE_ATT_BORDER, TL_TOP_LEFT, w);
  w->up();
  refresh();
  // 8 columns less the two corners leave 6, which "A very" fills exactly.
  EXPECT_EQ(span(term, 0, 0, 8), "╔A very╗");
  EXPECT_EQ(term->attr_at(0, 1), display_attr(LA_BORDER));
  // Places run from 1 to 6, so 7 is refused with 0 and an error.
  EXPECT_EQ(sw_title("x", 3, 7, w), 0);
  EXPECT_EQ(_kit_err, KE_BADPARAM);
  wn_free(w);
}

TEST_F(WindowTest, ChangingTheTitleClearsTheOldOne) {
  Window* w = wn_def(0, 0, 3, 20, LA_WINDOW, _bdr_sln);
  w->up();
  sw_title("Long old title", LA_TITLE, TL_TOP_LEFT, w);
  sw_title("New", LA_TITLE, TL_TOP_RIGHT, w);
  refresh();
  // The 14 cells of the old title turn back into border: 18 inside columns are 15 line cells and
  // the 3 of "New".
  EXPECT_EQ(span(term, 0, 0, 20), "┌───────────────New┐");
  wn_free(w);

  // Without a border the title lies on the first row; the rest of the row keeps its text.
  Window* plain = wn_def(5, 0, 2, 20, LA_WINDOW, nullptr);
  plain->up();
  v_stattpl(0, 0, "....................", ATT_OWN, 2, plain);
  sw_title("Old", LA_TITLE, TL_TOP_LEFT, plain);
  sw_title("New", LA_TITLE, TL_TOP_RIGHT, plain);
  refresh();
  // Clearing "Old" leaves three blanks, not the dots it was written over; the 14 dots between the
  // two titles were never touched.
  EXPECT_EQ(span(term, 5, 0, 20), "   ..............New");
  wn_free(plain);
}

TEST_F(WindowTest, StackingShowsTopWindowAndRestoresWhatLayUnder) {
  Window* back = wn_def(1, 0, 23, 80, LA_BACKGROUND, nullptr);
  back->up();
  // This lands on screen row 4 from column 5, under both windows made below, so a cell not
  // restored would show up against the saved text.
  v_stattpl(3, 5, "background text here", ATT_OWN, 2, back);
  refresh();
  const std::string before = term->text();

  Window* a = wn_def(2, 3, 5, 10, LA_WINDOW, _bdr_sln);
  Window* b = wn_def(4, 6, 5, 10, LA_ERROR, _bdr_dln);
  a->up();
  b->up();
  refresh();
  // a covers rows 2 to 6 and columns 3 to 12, b rows 4 to 8 and columns 6 to 15; they share rows 4
  // to 6, columns 6 to 12.
  EXPECT_EQ(term->char_at(4, 6), U'╔');  // b lies over a's inside
  EXPECT_EQ(term->char_at(2, 3), U'┌');
  EXPECT_EQ(term->attr_at(5, 7), display_attr(LA_ERROR));
  EXPECT_TRUE(b->flags & WN_ONSCREEN);

  // Writing into the covered window shows only where it is uncovered.
  v_stattpl(0, 0, "abcdefgh", ATT_OWN, 2, a);
  refresh();
  // Inside (0, 0) of a is screen (3, 4), one row above b.
  EXPECT_EQ(span(term, 3, 4, 2), "ab");
  EXPECT_EQ(term->char_at(4, 7), U'═');

  // Taking the upper window down first, then the lower one, gives back the background.
  b->down();
  EXPECT_FALSE(b->flags & WN_ONSCREEN);
  refresh();
  EXPECT_EQ(span(term, 3, 4, 8), "abcdefgh");
  a->down();
  refresh();
  EXPECT_EQ(term->text(), before);

  // Out of order: the lower window goes first and the upper one stays whole.
  a->up();
  b->up();
  a->down();
  refresh();
  EXPECT_EQ(term->char_at(4, 6), U'╔');
  EXPECT_EQ(term->char_at(2, 3), U' ');
  // The background and b are left; a went out from between them.
  EXPECT_EQ(wn_stack().size(), 2u);
  wn_free(b);  // freeing a window on screen takes it down
  refresh();
  EXPECT_EQ(term->text(), before);
  wn_free(a);
  wn_free(back);
  EXPECT_TRUE(wn_stack().empty());
}

TEST_F(WindowTest, UpAgainRaisesAWindowAndKeepsItsContents) {
  Window* a = wn_def(0, 0, 3, 6, LA_WINDOW, nullptr);
  Window* b = wn_def(0, 0, 3, 6, LA_ERROR, nullptr);
  // Written while the window is down: the text is kept and shows once it goes up.
  v_stattpl(0, 0, "AAA", ATT_OWN, 2, a);
  a->up();
  b->up();
  // b has the same place and size, so its blanks hide a completely.
  EXPECT_EQ(row_text(0).substr(0, 3), "   ");
  a->upfp(a);  // called through the window
  EXPECT_EQ(row_text(0).substr(0, 3), "AAA");
  EXPECT_EQ(wn_top(), a);
  a->dnfp(a);
  // The free functions do the same as the window's own pointers; with both windows down, a comes
  // back with its text.
  dnfp(b);
  upfp(a);
  EXPECT_EQ(row_text(0).substr(0, 3), "AAA");
  wn_free(a);
  wn_free(b);
}

TEST_F(WindowTest, StattplNewlineTabAndClipping) {
  struct Case {
    const char* name;
    int row, col;
    const char* text;
    std::vector<std::string> rows;  // inside rows 0..2, first 12 columns
  };
  // Tabs go to the next multiple of 8 of the inside columns. In the second case b lands on 8 and
  // the two tabs after it lead to 16 and 24, so c is outside the 12 columns. In the third, x
  // stands on 3 and y on 8, not on 3 + 8. In the fourth, the stops 8, 16, 24 and 32 put D out of
  // sight. In the fifth, 12 - 8 leaves room for "over".
  const Case cases[] = {
      {"newline returns to the start column",
       0,
       2,
       "ab\ncd",
       {"  ab        ", "  cd        ", "            "}},
      {"tab to next multiple of 8",
       0,
       0,
       "a\tb\t\tc",
       {"a       b   ", "            ", "            "}},
      {"tab counts from the inside column 0",
       1,
       3,
       "x\ty",
       {"            ", "   x    y   ", "            "}},
      {"two blanks and four tabs",
       0,
       0,
       "  \t\t\t\tD",
       {"            ", "            ", "            "}},
      {"cut at the right edge",
       2,
       8,
       "overflowing",
       {"            ", "            ", "        over"}},
      {"rows past the inside are dropped",
       1,
       0,
       "one\ntwo\nthree",
       {"            ", "one         ", "two         "}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Inside 3 x 12 at screen (6, 11) (the border takes row 5 and column 10).
    Window* w = wn_def(5, 10, 5, 14, LA_WINDOW, _bdr_sln);
    w->up();
    // Text that is cut or dropped is no error: the call still returns 1.
    ASSERT_EQ(v_stattpl(k.row, k.col, k.text, ATT_OWN, 2, w), 1);
    refresh();
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(span(term, 6 + r, 11, 12), k.rows[static_cast<std::size_t>(r)]);
    EXPECT_EQ(term->char_at(6, 10), U'│');
    EXPECT_EQ(term->char_at(9, 11), U'─');  // the bottom border is never written over
    wn_free(w);
  }
}

TEST_F(WindowTest, StattplTabReachesColumn32AndNullTextDoesNothing) {
  Window* w = wn_def(1, 0, 23, 80, LA_WINDOW, _bdr_dln);
  w->up();
  v_stattpl(1, 0, "  \t\t\t\tDISCLAIMER", ATT_OWN, 2, w);
  refresh();
  // Window row 1, one for the border and inside row 1 make screen row 3.
  EXPECT_EQ(term->find("DISCLAIMER").row, 3);
  EXPECT_EQ(term->find("DISCLAIMER").col, 33);  // inside column 32
  const int draws = term->draw_calls();
  // Null text returns 0 and leaves nothing to send.
  EXPECT_EQ(v_stattpl(0, 0, nullptr, ATT_OWN, 2, w), 0);
  refresh();
  EXPECT_EQ(term->draw_calls(), draws);
  wn_free(w);
}

TEST_F(WindowTest, StattplAttributeOwnOrGiven) {
  Window* w = wn_def(0, 0, 2, 10, LA_PROMPT, nullptr);
  w->up();
  // Giving the window's own attribute number outright shows the same as its untouched cells.
  v_stattpl(0, 0, "own", w->att, 2, w);
  v_stattpl(1, 0, "err", LA_ERROR, 2, w);
  refresh();
  EXPECT_EQ(term->attr_at(0, 0), display_attr(LA_PROMPT));
  EXPECT_EQ(term->attr_at(1, 0), display_attr(LA_ERROR));
  // Past the end of "err" the row keeps the window's attribute.
  EXPECT_EQ(term->attr_at(1, 5), display_attr(LA_PROMPT));
  wn_free(w);
}

TEST_F(WindowTest, WindowBelowTheScreenIsClipped) {
  // Row 24 is the last on the screen, so only the first of the two rows can show.
  Window* prompt = wn_def(24, 0, 2, 80, LA_PROMPT, nullptr);
  prompt->up();
  v_stattpl(0, 0, "Press any key to continue ", ATT_OWN, 2, prompt);
  v_stattpl(1, 0, "below the screen", ATT_OWN, 2, prompt);
  refresh();
  EXPECT_EQ(term->line(24).substr(0, 26), "Press any key to continue ");
  // find() gives row -1 for text that is not on the screen.
  EXPECT_EQ(term->find("below").row, -1);
  // Partly off every edge.
  Window* odd = wn_def(-2, 75, 5, 10, LA_WINDOW, _bdr_sln);
  odd->up();
  v_stattpl(2, 0, "edge", ATT_OWN, 2, odd);  // inside row 2 is the bottom border: cut
  v_stattpl(1, 0, "edge", ATT_OWN, 2, odd);
  refresh();
  EXPECT_EQ(span(term, 1, 75, 5), "│edge");
  EXPECT_EQ(span(term, 2, 75, 5), "└────");
  odd->down();
  prompt->down();
  refresh();
  EXPECT_EQ(term->line(24), std::string(80, ' '));
  wn_free(odd);
  wn_free(prompt);
}

TEST_F(WindowTest, WnDefRefusesSizesOutOfRange) {
  // Zero, negative and too large sizes give no window, so there is nothing to free.
  EXPECT_EQ(wn_def(0, 0, 0, 10, LA_WINDOW, nullptr), nullptr);
  EXPECT_EQ(_kit_err, KE_BADPARAM);
  EXPECT_EQ(wn_def(0, 0, 5, WN_MAX_SIZE + 1, LA_WINDOW, nullptr), nullptr);
  EXPECT_EQ(wn_def(0, 0, -3, 4, LA_WINDOW, nullptr), nullptr);
}

TEST_F(WindowTest, VsClrBlanksTheScreenBehindTheWindows) {
  // vs_puts writes to the screen itself, without a window. Clearing must reset the attribute as
  // well as the text, hence the check against LA_NORMAL.
  vs_puts(0, 0, "left over", LA_ERROR);
  EXPECT_EQ(row_text(0).substr(0, 9), "left over");
  vs_clr();
  EXPECT_EQ(row_text(0), std::string(80, ' '));
  EXPECT_EQ(term->attr_at(0, 0), display_attr(LA_NORMAL));
}

}  // namespace

namespace {

using namespace kit;

// These are plain conversions, so the test needs no fixture and no terminal.
TEST(CharacterSet, Cp437BordersAndUtf8Decoding) {
  EXPECT_EQ(cp437_to_unicode(0xC4), U'─');
  EXPECT_EQ(cp437_to_unicode(0xBA), U'║');
  EXPECT_EQ(cp437_to_unicode(0xB2), U'▓');
  EXPECT_EQ(cp437_to_unicode('A'), U'A');
  // Line characters fall back to a similar ASCII sign, a letter outside ASCII to '?'.
  EXPECT_EQ(ascii_fallback(U'╬'), '+');
  EXPECT_EQ(ascii_fallback(U'é'), '?');
  struct Case {
    std::string bytes;
    std::u32string chars;
  };
  // Bytes that do not form valid UTF-8 are taken one at a time as code page 437: the cut E2 95
  // gives two characters, and C0 AF, an overlong '/', does not become a slash.
  const Case cases[] = {
      {"a\xC3\xA9z", U"aéz"},
      {"\xE2\x95\x94", U"╔"},
      {"\xC9\xCD", U"╔═"},  // not UTF-8: taken as code page 437
      {"\xE2\x95", U"Γò"},  // cut sequence
      {"\xC0\xAF", U"└»"},  // overlong form
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
  };
  for (const Case& k : cases) {
    std::u32string got;
    // utf8_next moves pos past what it read; the loop ends only because it advances each time.
    for (std::size_t pos = 0; pos < k.bytes.size();) got.push_back(utf8_next(k.bytes, pos));
    EXPECT_EQ(got, k.chars) << k.bytes;
    std::string back;
    // Encoding the result and decoding it again must give the same characters, also where the
    // input was not UTF-8.
    for (char32_t ch : got) back += utf8_encode(ch);
    std::u32string again;
    for (std::size_t pos = 0; pos < back.size();) again.push_back(utf8_next(back, pos));
    EXPECT_EQ(again, got);
  }
}

}  // namespace

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class WindowTables : public ScriptKit {};

// A window with a library's table shows its attributes through that table, also where it
// comes back from under another window; a window without one, beside it, through the kit's.
TEST_F(WindowTables, AWindowShowsThroughItsOwnTable) {
  auto table = std::make_shared<AttributeTable>();
  // One value for every attribute number, so any cell shown through this table is easy to tell.
  table->fill(0x4E);
  Window* own = wn_def(2, 2, 4, 10, LA_WINDOW, nullptr);
  Window* kits = wn_def(2, 20, 4, 10, LA_WINDOW, nullptr);
  own->atts = table;
  own->up();
  kits->up();
  refresh();
  EXPECT_EQ(term->attr_at(3, 3), 0x4E);
  EXPECT_EQ(term->attr_at(3, 21), display_attr(LA_WINDOW));
  // Were the kit's value also 0x4E, the checks above could not tell the two tables apart.
  EXPECT_NE(display_attr(LA_WINDOW), 0x4E);
  // Covers rows 1 to 3 and columns 1 to 5, and so the cell (2, 3) of the window with the table.
  Window* over = wn_def(1, 1, 3, 5, LA_ERROR, nullptr);
  over->up();
  refresh();
  EXPECT_EQ(term->attr_at(2, 3), display_attr(LA_ERROR));
  wn_free(over);
  refresh();
  EXPECT_EQ(term->attr_at(2, 3), 0x4E);
  wn_free(own);
  wn_free(kits);
}

}  // namespace
