// The searches the occupation save makes for records by their code.
#include "workfile/occupation_search.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit_testing/temp_file.hpp"
#include "records/record.hpp"

namespace {

// Gives the text as one whole record, so that slot n of a built file starts at byte n * 80.
std::string rec(const std::string& text) { return std::string(Record::from_text(text).text()); }

// A file of `count` "*99*" records with `code` records put in at the given slots.
std::string file_of(int count, std::initializer_list<std::pair<int, std::string>> put) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += rec("      *99*");
  // Each record goes over exactly 80 bytes, so the slots behind it do not move; a slot must lie
  // below `count`.
  for (const auto& [slot, text] : put)
    bytes.replace(static_cast<std::size_t>(slot) * 80, 80, rec(text));
  return bytes;
}

// Offset 0 is a real find, so "none" has to be -1. In the cut-short case the last 10 bytes, at 3 *
// 80 = 240, already hold a code and win over the whole "*80*" record in slot 1.
TEST(LastWithCode, FindsTheLastRecordOfTheCodesAcrossBlocksAndNeverTheHeader) {
  const struct {
    const char* what;
    std::string bytes;
    Offset expected;
  } cases[] = {
      {"near the end", file_of(1500, {{1490, "      *80*0001"}, {3, "      *70*001"}}), 1490 * 80},
      {"near the start, many blocks back", file_of(1500, {{3, "      *70*001"}}), 3 * 80},
      {"in the first slot", file_of(700, {{0, "      *80*0001"}}), 0},
      {"the header's job code is no code", file_of(700, {{0, "      *80*GEOMVECT"}}), -1},
      {"none", file_of(20, {}), -1},
      {"an empty file", "", -1},
      {"a last record cut short", file_of(3, {{1, "      *80*0001"}}) + "      *70*", 3 * 80},
  };
  for (const auto& c : cases) {
    kit_testing::TempFile file(c.bytes);
    ASSERT_NE(file.get(), nullptr);
    EXPECT_EQ(last_with_code(file.get(), {"70", "80"}), c.expected) << c.what;
    // Not even an empty file or a short last record may leave the stream's error flag set.
    EXPECT_FALSE(std::ferror(file.get())) << c.what;
  }
}

}  // namespace
