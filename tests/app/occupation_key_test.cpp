// Which records are the first "*27*" of an occupation, by the record before each and along
// a scan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_testing/temp_file.hpp"
#include "workfile/occupation_key.hpp"
#include "working_file_fixture.hpp"

namespace {

TEST(OccupationKey, OnlyAStarRecord27AfterAnyOtherRecordStartsAnOccupation) {
  // Two sessions back to back: the end of the first carries the start time of the second.
  const std::vector<Record> file = {
      header("27"),
      rec("10", "TITLE"),
      rec("25", "0012106160A"),
      rec("27", "00129603011200"),
      rec("27", "00129603011300"),
      rec("25", "0012106160B"),
      rec("26", "CLOUDY"),
      rec("27", "00129603011300"),
      rec("27", "00129603011400"),
      rec("80", "00129603011300"),
  };
  const std::vector<Offset> expected = {3 * REC_LEN, 7 * REC_LEN};

  std::vector<Offset> by_previous;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const auto at = static_cast<Offset>(i * REC_LEN);
    const std::string_view previous = i == 0 ? std::string_view() : file[i - 1].text();
    if (is_occupation_start(file[i].text(), at, previous)) by_previous.push_back(at);
  }
  EXPECT_EQ(by_previous, expected);

  std::string bytes;
  for (const Record& r : file) bytes += r.text();
  kit_testing::TempFile work(bytes);
  std::vector<Offset> by_scan;
  OccupationStarts starts;
  for (RecordScan scan(work.get()); scan.next();) {
    if (starts.next(scan)) by_scan.push_back(scan.offset());
  }
  EXPECT_EQ(by_scan, expected);
}

}  // namespace
