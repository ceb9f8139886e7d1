/*
 * Pins the layout of the disclaimer text, once as displayed with its tabs expanded and once as raw
 * rows, so an edit that overflows the window or loses a paragraph break fails here.
 */
#include "startup/disclaimer_text.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows as the window shows them: tabs advanced to the next multiple of 8 columns.
std::vector<std::string> shown_rows(const std::string& text) {
  std::vector<std::string> rows(1);
  for (char c : text) {
    if (c == '\n') {
      rows.emplace_back();
    } else if (c == '\t') {
      // A row already on a stop still moves on: size 2 becomes 8, size 8 becomes 16.
      rows.back().resize((rows.back().size() / 8 + 1) * 8, ' ');
    } else {
      rows.back() += c;
    }
  }
  return rows;
}

TEST(DisclaimerText, TwentyRowsThatFitTheWindow) {
  const std::string text = DISCLAIMER_TEXT;
  const auto rows = shown_rows(text);
  ASSERT_EQ(rows.size(), 20u);
  for (const auto& row : rows) EXPECT_LE(row.size(), 77u) << row;
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], std::string(32, ' ') + "DISCLAIMER");
  EXPECT_EQ(text.substr(0, 18), "\n  \t\t\t\tDISCLAIMER\n");
}

TEST(DisclaimerText, ThreeParagraphsOfTabbedRowsEachAfterARowOfATab) {
  std::vector<std::string> raw;
  std::istringstream in(DISCLAIMER_TEXT);
  for (std::string row; std::getline(in, row);) raw.push_back(row);
  // getline gives no empty row after a final newline, but shown_rows does; 20 from both means that
  // the text ends without one.
  ASSERT_EQ(raw.size(), 20u);
  int separators = 0;
  for (std::size_t i = 2; i < raw.size(); ++i) {
    ASSERT_FALSE(raw[i].empty());
    EXPECT_EQ(raw[i][0], '\t') << "row " << i;
    if (raw[i] == "\t") ++separators;
  }
  EXPECT_EQ(raw[2], "\t");
  EXPECT_EQ(separators, 3);
  EXPECT_NE(std::string(DISCLAIMER_TEXT).find("MERIDO developers"), std::string::npos);
}

}  // namespace
