/*
 * Checks how text becomes an 80-character record and how columns are read from it. Record::columns
 * counts from one, while columns_equal takes a position counted from zero, so the same field is 11
 * in one and 10 in the other.
 */
#include "records/record.hpp"
#include "records/record_tables.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace std::string_literals;

// NUL, CR and LF each turn into one blank, so the characters behind them keep their columns; tab,
// form feed and the other control characters in these cases stay. The s suffix is needed for
// inputs with a NUL, which a plain literal would end at.
TEST(Record, IsAlwaysEightyCharactersWithoutNul) {
  const std::string long_text(100, 'L');
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"", std::string(80, ' ')},
      {"      *10*TITLE", "      *10*TITLE" + std::string(65, ' ')},
      {long_text, std::string(80, 'L')},
      {"AB\0CD\r\nE"s, "AB CD  E" + std::string(72, ' ')},
      // line characters among other control characters, in every eight-byte word and
      // beyond the 80th column
      {"\tA\x01\x0c\x0d\x0e"
       "BCDEFGH\nIJKLMN\0"s +
           std::string(20, 'x') + "\r" + std::string(39, 'x') + "\r\r\0"s,
       "\tA\x01\x0c \x0e"
       "BCDEFGH IJKLMN " +
           std::string(20, 'x') + " " + std::string(38, 'x')},
      {std::string(41, 'y') + "\r" + std::string(38, 'y'),
       std::string(41, 'y') + " " + std::string(38, 'y')},
  };
  for (const auto& c : cases) {
    const Record record = Record::from_text(c.input);
    EXPECT_EQ(std::string(record.text()), c.expected);
    EXPECT_EQ(std::strlen(record.c_str()), 80u);
  }
}

TEST(Record, ColumnsCountFromOne) {
  const Record record = Record::from_text("      *80*0012STATION");
  EXPECT_EQ(record.columns(8, 2), "80");
  EXPECT_EQ(record.columns(11, 4), "0012");
  EXPECT_EQ(record.columns(79, 5), "  ");  // cut at column 80
  // Columns outside 1 to 80 give an empty text and not an error, so callers needn't check the
  // range first.
  EXPECT_EQ(record.columns(0, 3), "");
  EXPECT_EQ(record.columns(81, 1), "");
}

TEST(RecordCode, ComparesColumnsEightAndNine) {
  EXPECT_EQ(record_code("      *25*0012"), "25");
  EXPECT_EQ(record_code("      *AB*GEOMVECT"), "AB");
  // The text stops at column 8, and half a code counts as none.
  EXPECT_EQ(record_code("      *2"), "");
  EXPECT_EQ(record_code(""), "");
  EXPECT_TRUE(is_record("      *70*067", "70"));
  EXPECT_FALSE(is_record("      *70*067", "80"));
  EXPECT_FALSE(is_record("      *70*067", "7"));
  EXPECT_FALSE(is_record("", "70"));
}

TEST(HeaderRecord, IsRecognisedByGeomInColumnsElevenToFourteen) {
  EXPECT_TRUE(is_header_record("      *AB*GEOMVECTNGS"));
  EXPECT_FALSE(is_header_record("      *10*GEO"));
  // Here GEOM does occur, but in columns 17 to 20, so searching for it anywhere in the record
  // would be wrong.
  EXPECT_FALSE(is_header_record("      *10*TITLE GEOM"));
}

TEST(ColumnsEqual, MatchesOnlyAFullLengthKey) {
  // 24 characters long, which is why the case at position 22 with width 4 runs past the end: it
  // would need 26.
  const std::string rec =
      "      *27*0012960301"
      "1230";
  const struct {
    int position;
    const char* key;
    int width;
    bool equal;
  } cases[] = {
      {10, "0012", 4, true},  {14, "960301", 6, true}, {20, "1230", 4, true},
      {10, "0013", 4, false}, {10, "001", 4, false},   {10, "", 4, false},
      {10, "00125", 4, true},  // like a comparison of n characters
      {22, "30XX", 4, false},  // the record ends before the key's columns do
      {-1, "0012", 4, false}, {10, "0012", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(columns_equal(rec, c.position, c.key, c.width), c.equal)
        << c.position << " '" << c.key << "'";
  }
  EXPECT_FALSE(columns_equal("", 10, "", 4));  // an empty read matches nothing
}

}  // namespace
