// The golden file format itself: what it writes reads back, and a diff names the cell.
#include "golden_screen.hpp"

#include <gtest/gtest.h>

namespace {

golden::Shot sample() {
  golden::Shot shot;
  for (int r = 0; r < kit::SCREEN_ROWS; ++r)
    for (int c = 0; c < kit::SCREEN_COLS; ++c) {
      // Columns 0, 7, 14 and so on hold a character of three UTF-8 bytes, so byte positions and
      // columns drift apart and the reader has to decode. The attributes run from 0 to 39, within
      // the 62 letters of the legend.
      shot.ch[r][c] = c % 7 == 0 ? U'║' : static_cast<char32_t>('a' + (r + c) % 26);
      shot.att[r][c] = static_cast<kit::Attr>((r * 3 + c) % 40);
    }
  shot.ch[3][79] = U'|';  // the row's end mark inside a row
  shot.cursor = {12, 34, true};
  return shot;
}

bool same(const golden::Shot& a, const golden::Shot& b) {
  return a.ch == b.ch && a.att == b.att && a.cursor == b.cursor;
}

TEST(GoldenFormat, WhatIsWrittenReadsBack) {
  const golden::Shot shot = sample();
  std::string why;
  const auto back = golden::parse(golden::format(shot, "a sample"), why);
  ASSERT_TRUE(back) << why;
  EXPECT_TRUE(same(*back, shot)) << golden::diff(shot, *back);
}

TEST(GoldenFormat, ARowCutShortIsNoGolden) {
  std::string text = golden::format(sample(), "a sample");
  // The first "05|" is in the text section. Ten bytes on, past the label and the three bytes of
  // column 0, stands the letter of column 5. Without it the reader takes the closing bar as the
  // 80th cell and finds no end mark.
  text.erase(text.find("05|") + 10, 1);
  std::string why;
  EXPECT_FALSE(golden::parse(text, why));
  EXPECT_EQ(why, "text row 5 is not 80 cells between | and |");
}

TEST(GoldenFormat, DiffNamesEachCellThatDiffers) {
  const golden::Shot expected = sample();
  golden::Shot actual = expected;
  EXPECT_EQ(golden::diff(expected, actual), "");
  // Row 4, column 10 held 'a' + 14 = 'o' with attribute 22, hex 16. Row 20, column 79 had
  // attribute 139 % 40 = 19, hex 13.
  actual.ch[4][10] = U'X';
  actual.att[20][79] = 0x1f;
  actual.cursor = {};
  const std::string d = golden::diff(expected, actual);
  EXPECT_NE(d.find("row 4 col 10: expected 'o' 16 (brown on blue), actual 'X' 16 (brown on blue)"),
            std::string::npos)
      << d;
  EXPECT_NE(d.find("row 20 col 79: expected 'v' 13 (cyan on blue), actual 'v' 1f (white on blue)"),
            std::string::npos)
      << d;
  EXPECT_NE(d.find("2 cells differ"), std::string::npos) << d;
  EXPECT_NE(d.find("cursor: expected row 12 col 34, actual hidden"), std::string::npos) << d;
}

}  // namespace
