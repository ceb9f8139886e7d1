/*
 * Checks four text helpers that work on fixed-size character buffers: getrec, substr, pad_string
 * and field_text. The first three each have a table of cases run by a parameterized test, with
 * plain tests beside it for what the table does not hold, such as arrays whose size the call
 * deduces. The table tests fill the buffer with 'x' before the call, so a missing terminator shows
 * up in the comparison. They also allocate it at exactly the size passed on, which leaves no slack
 * behind it.
 */
#include "records/record_text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit_testing/temp_file.hpp"

namespace {

struct GetrecCase {
  const char* name;
  std::string input;
  // The last entry is null in each case, so a record too many at the end of the file fails as
  // well.
  std::vector<std::optional<std::string>> reads;  // what each read returns; nullopt: null
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GetrecCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const GetrecCase& c, std::ostream* os) { *os << c.name; }

std::string chars(std::size_t n, char c) { return std::string(n, c); }

class GetrecTest : public testing::TestWithParam<GetrecCase> {};

TEST_P(GetrecTest, ReadsRecordsAndLines) {
  const GetrecCase& c = GetParam();
  kit_testing::TempFile file(c.input);
  // Exactly 81 bytes on the heap, so any write past the buffer is caught by the sanitizer.
  auto buffer = std::make_unique<char[]>(81);
  for (std::size_t i = 0; i < c.reads.size(); ++i) {
    // A terminator left by the previous read would hide that this one wrote none.
    std::memset(buffer.get(), 'x', 81);
    char* got = getrec(buffer.get(), 81, file.get());
    if (!c.reads[i]) {
      EXPECT_EQ(got, nullptr) << "read " << i;
    } else {
      // ASSERT, because the next line reads through got and must not run on null.
      ASSERT_EQ(got, buffer.get()) << "read " << i;
      EXPECT_EQ(std::string(got), *c.reads[i]) << "read " << i;
    }
  }
}

// A read ends at a line end or after 80 characters, whichever comes first. So 200 B's give 80, 80
// and 40 with no empty read after them, while 80 A's leave their newline to a second read that
// returns "". A CR is dropped only before an LF: 79 F's and the CR fill 80 characters, yet the LF
// behind them must go too, or the next read would give "" in place of "next".
INSTANTIATE_TEST_SUITE_P(
    Cases, GetrecTest,
    testing::Values(GetrecCase{"LineOf80ThenOnlyTheNewline",
                               chars(80, 'A') + "\n",
                               {chars(80, 'A'), "", std::nullopt}},
                    GetrecCase{"LongLineInPiecesOf80",
                               chars(200, 'B') + "\n",
                               {chars(80, 'B'), chars(80, 'B'), chars(40, 'B'), std::nullopt}},
                    GetrecCase{"RecordsWithoutLineEnds",
                               chars(80, 'C') + chars(80, 'D'),
                               {chars(80, 'C'), chars(80, 'D'), std::nullopt}},
                    GetrecCase{"NoFinalLineEnd", "abc\ndef", {"abc", "def", std::nullopt}},
                    GetrecCase{"CrLfLineEnds", "abc\r\ndef\r\n", {"abc", "def", std::nullopt}},
                    GetrecCase{"CrLfAfter80",
                               chars(80, 'E') + "\r\n" + "x\r\n",
                               {chars(80, 'E'), "", "x", std::nullopt}},
                    GetrecCase{"CrLfAcrossTheLimit",
                               chars(79, 'F') + "\r\nnext",
                               {chars(79, 'F'), "next", std::nullopt}},
                    GetrecCase{"LoneCrIsKept", "a\rb\nc\r", {"a\rb", "c\r", std::nullopt}},
                    GetrecCase{"EmptyFile", "", {std::nullopt}},
                    GetrecCase{"OnlyPartialRecord",
                               chars(80, 'G') + "tail",
                               {chars(80, 'G'), "tail", std::nullopt}}),
    [](const testing::TestParamInfo<GetrecCase>& info) { return info.param.name; });

// A size of 1 has room for the terminator alone. Both sizes give null and the byte keeps its 'x':
// not even an empty string is written.
TEST(Getrec, TooSmallBufferReadsNothing) {
  kit_testing::TempFile file("abc\n");
  char buffer[1] = {'x'};
  EXPECT_EQ(getrec(buffer, 1, file.get()), nullptr);
  EXPECT_EQ(getrec(buffer, 0, file.get()), nullptr);
  EXPECT_EQ(buffer[0], 'x');
}

// start counts from 0, so start 2 and length 2 take "CD" from "ABCDEF"; destination_size includes
// the terminator.
struct SubstrCase {
  const char* source;
  int start;
  int length;
  std::size_t destination_size;
  const char* expected;
};

class SubstrTest : public testing::TestWithParam<SubstrCase> {};

TEST_P(SubstrTest, CopiesAtMostLengthFromStart) {
  const SubstrCase& c = GetParam();
  auto destination = std::make_unique<char[]>(c.destination_size);
  std::memset(destination.get(), 'x', c.destination_size);
  EXPECT_EQ(substr(c.source, destination.get(), c.destination_size, c.start, c.length),
            destination.get());
  EXPECT_STREQ(destination.get(), c.expected);
}

// A start at or past the end or below 0, and a length of 0 or less, give an empty but terminated
// string. A length that runs past the end is cut: start 4 and length 10 give "EF".
INSTANTIATE_TEST_SUITE_P(
    Cases, SubstrTest,
    testing::Values(SubstrCase{"ABCDEF", 0, 3, 4, "ABC"}, SubstrCase{"ABCDEF", 2, 2, 3, "CD"},
                    SubstrCase{"ABCDEF", 4, 10, 11, "EF"}, SubstrCase{"ABCDEF", 5, 1, 2, "F"},
                    SubstrCase{"ABCDEF", 6, 1, 2, ""}, SubstrCase{"ABCDEF", 60, 1, 2, ""},
                    SubstrCase{"ABCDEF", -1, 3, 4, ""}, SubstrCase{"ABCDEF", 2, 0, 1, ""},
                    SubstrCase{"ABCDEF", 2, -5, 1, ""}, SubstrCase{"", 0, 4, 5, ""},
                    // a destination smaller than length + 1 is not overrun
                    SubstrCase{"ABCDEF", 1, 5, 3, "BC"}));

TEST(Substr, ArrayDestinationTakesItsOwnSize) {
  const char record[] = "      *80*0012STATION ONE";
  // Offset 10 lies behind six blanks and the four characters of *80*. ssn has room for all four
  // digits, small for two and the terminator.
  char ssn[5];
  EXPECT_STREQ(substr(record, ssn, 10, 4), "0012");
  char small[3];
  EXPECT_STREQ(substr(record, small, 10, 4), "00");
}

struct PadCase {
  const char* before;
  int size;
  std::size_t buffer_size;
  const char* after;
};

class PadStringTest : public testing::TestWithParam<PadCase> {};

TEST_P(PadStringTest, BlankFillsToSize) {
  const PadCase& c = GetParam();
  auto buffer = std::make_unique<char[]>(c.buffer_size);
  std::memset(buffer.get(), 'x', c.buffer_size);
  // The + 1 brings the terminator along; without it the text would run on into the 'x' fill. A
  // case therefore needs a buffer_size of at least the length of before plus 1.
  std::memcpy(buffer.get(), c.before, std::strlen(c.before) + 1);
  EXPECT_EQ(pad_string(buffer.get(), c.size, c.buffer_size), buffer.get());
  EXPECT_STREQ(buffer.get(), c.after);
}

// size is a length to fill up to, not a limit: "ABCDEFG" with size 5 stays whole, and sizes of 0
// and -3 change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PadStringTest,
                         testing::Values(PadCase{"AB", 5, 6, "AB   "}, PadCase{"", 4, 5, "    "},
                                         PadCase{"ABCDE", 5, 6, "ABCDE"},
                                         PadCase{"ABCDEFG", 5, 8, "ABCDEFG"},
                                         PadCase{"AB", 0, 3, "AB"}, PadCase{"AB", -3, 3, "AB"},
                                         // a size beyond the buffer stops at its last byte
                                         PadCase{"AB", 10, 5, "AB  "}));

TEST(PadString, ArrayKnowsItsSize) {
  // 7 letters and 23 blanks make 30, and the 31st byte holds the terminator.
  char name[31] = "STATION";
  pad_string(name, 30);
  EXPECT_EQ(std::string(name), "STATION" + std::string(23, ' '));
  char small[4] = "A";
  pad_string(small, 70);
  EXPECT_STREQ(small, "A  ");
}

// None of the 4 bytes is a terminator, so there is no end of text to pad from. The comparison
// passes the length 4 because reading the array as a C string would run past it.
TEST(PadString, BufferWithoutTerminatorIsLeftAlone) {
  char full[4] = {'W', 'X', 'Y', 'Z'};
  pad_string(full, 10);
  EXPECT_EQ(std::string(full, 4), "WXYZ");
}

// Unlike pad_string, field_text cuts as well as pads, so the result has exactly the given width.
TEST(FieldText, CutsAndBlankFillsToWidth) {
  EXPECT_EQ(field_text("AB", 4), "AB  ");
  EXPECT_EQ(field_text("ABCDEF", 4), "ABCD");
  EXPECT_EQ(field_text("", 3), "   ");
  const char unterminated[4] = {'W', 'X', 'Y', 'Z'};
  EXPECT_EQ(field_text(unterminated, 4), "WXYZ");
}

}  // namespace
