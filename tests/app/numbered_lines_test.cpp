/*
 * Checks the text of numbered BFILE lines: six digits of sequence number, then the record's
 * columns from the seventh on, and the shorter closing line.
 */
#include "bfile/numbered_lines.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BfileLine, NumbersColumnsSevenToEighty) {
  const Record record = Record::from_text("      *10*PROJECT TITLE");
  const auto line = bfile_line(10, record);
  ASSERT_TRUE(line);
  // 6 digits, 17 characters of record and 57 blanks make 80 columns; CR and LF bring the size to
  // 82.
  EXPECT_EQ(*line, "000010*10*PROJECT TITLE" + std::string(57, ' ') + "\r\n");
  EXPECT_EQ(line->size(), 82u);
}

TEST(BfileLine, ReplacesASequenceNumberAlreadyInTheRecord) {
  const auto line = bfile_line(120, Record::from_text("000040*80*0012"));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->substr(0, 14), "000120*80*0012");
}

TEST(BfileClosingLine, IsTheNumberAndTheJobCodeBetweenAsterisks) {
  EXPECT_EQ(bfile_closing_line(50, "AB"), "000050*AB*\r\n");
  EXPECT_EQ(bfile_closing_line(50, "A"), "000050*A*\r\n");
  // Trailing blanks of the job code are dropped, so a blank code leaves two adjacent asterisks.
  EXPECT_EQ(bfile_closing_line(50, "R "), "000050*R*\r\n");
  EXPECT_EQ(bfile_closing_line(50, "  "), "000050**\r\n");
}

TEST(BfileLines, NumberMustFitSixColumns) {
  const Record record;
  EXPECT_TRUE(bfile_line(999990, record));
  EXPECT_FALSE(bfile_line(1000000, record));
  EXPECT_FALSE(bfile_line(-10, record));
  EXPECT_TRUE(bfile_closing_line(999999, "AB"));
  EXPECT_FALSE(bfile_closing_line(1000000, "AB"));
}

}  // namespace
