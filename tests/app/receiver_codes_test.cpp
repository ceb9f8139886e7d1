/*
 * Checks instrument_code, which rewrites a number such as "050" in place as its letter "X" and
 * leaves other text alone, and checks the shape of the INSTR_CODES rows.
 */
#include "records/receiver_codes.hpp"
#include "records/record_text.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CodeCase {
  const char* number;
  const char* after;
};

class InstrumentCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(InstrumentCodeTest, ReplacesKnownNumbersOnly) {
  // Three characters and a terminator, writable because instrument_code puts its answer back into
  // the same array.
  char code[4] = {};
  substr(GetParam().number, code, 0, 3);
  // The result is 1 for unknown numbers too ("049", "67", ""), so it doesn't tell whether a
  // replacement took place.
  EXPECT_EQ(instrument_code(code), 1);
  EXPECT_STREQ(code, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstrumentCodeTest,
    testing::Values(CodeCase{"050", "X"}, CodeCase{"051", "M"}, CodeCase{"052", "M"},
                    CodeCase{"053", "T"}, CodeCase{"054", "T"}, CodeCase{"055", "R"},
                    CodeCase{"056", "W"}, CodeCase{"057", "I"}, CodeCase{"058", " "},
                    CodeCase{"059", "O"}, CodeCase{"060", "N"}, CodeCase{"061", "S"},
                    CodeCase{"062", "L"}, CodeCase{"063", "A"}, CodeCase{"064", "G"},
                    CodeCase{"065", "V"}, CodeCase{"066", "C"}, CodeCase{"067", "D"},
                    CodeCase{"049", "049"}, CodeCase{"068", "068"}, CodeCase{"67", "67"},
                    CodeCase{"", ""}, CodeCase{"D", "D"}));

TEST(InstrumentCodes, EveryRowIsAThreeDigitNumberWithOneLetter) {
  for (const item& row : INSTR_CODES) {
    EXPECT_EQ(std::strlen(row.description), 3u) << row.description;
    EXPECT_EQ(std::strlen(row.code), 1u) << row.description;
  }
}

}  // namespace
