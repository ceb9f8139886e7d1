// Opening and closing gaps of record slots in the working file, in files of a few records
// and of more records than one move takes at a time.
#include "workfile/record_gaps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_testing/scratch_dir.hpp"
#include "program/state.hpp"
#include "workfile/working_file.hpp"

namespace {

// Pads n to six digits, so numbered(7) has "000007" in columns 11 to 16 and blanks up to column
// 80. n must not exceed 999999: with a seventh digit the unsigned 6 - size wraps round and the
// string constructor throws.
std::string numbered(int n) {
  const std::string number = std::to_string(n);
  return Record::from_text("      *99*" + std::string(6 - number.size(), '0') + number).c_str();
}

std::vector<std::string> numbered_run(int first, int count) {
  std::vector<std::string> run;
  for (int n = first; n < first + count; ++n) run.push_back(numbered(n));
  return run;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RecordGapsTest : public ::testing::Test {
 protected:
  // Resets before the test as well as after it, so that a test doesn't depend on how an earlier
  // one in the same process ended.
  void SetUp() override { reset_program_state(); }
  void TearDown() override { reset_program_state(); }

  // A fresh working file of `count` numbered records.
  void make_file(int count) {
    // A failed ASSERT in this helper leaves only the helper; the calling test carries on with
    // whatever file it has.
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    std::string bytes;
    for (const std::string& r : numbered_run(0, count)) bytes += r;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), tempf), bytes.size());
    ASSERT_EQ(std::fflush(tempf), 0);
  }
  // The file as records, read through the stream the operations used.
  std::vector<std::string> records() {
    std::vector<std::string> all;
    for (RecordScan scan(tempf); scan.next();) all.emplace_back(scan.text());
    return all;
  }

  // Fixture members are destroyed after TearDown, so this object still exists while the program
  // state is reset.
  kit_testing::ScratchDir dir;
};

const std::string BLANK(REC_LEN, ' ');

// The gap is rec_num - i slots wide, and none when that is zero or negative. In {6, 2, 3, 1} the
// stream stands at slot 2 and 3 - 1 = 2 blanks go in, giving records 0, 1, two blanks, then 2 to
// 5; in {6, 3, 1, 3} the file stays as it was.
TEST_F(RecordGapsTest, Break26RecordOpensTheGapAtTheStreamsPosition) {
  struct Case {
    int count, slot, rec_num, i;
  };
  const Case cases[] = {{6, 2, 3, 1}, {6, 0, 2, 0},    {6, 6, 1, 0},      {6, 3, 2, 2},
                        {6, 3, 1, 3}, {3000, 7, 5, 0}, {3000, 2999, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.count << " records, slot " << c.slot << ", " << c.rec_num << " - " << c.i);
    make_file(c.count);
    // Break26Record takes no position argument, so this seek is what chooses the slot.
    ASSERT_EQ(std::fseek(tempf, c.slot * REC_LEN, SEEK_SET), 0);
    EXPECT_EQ(Break26Record(static_cast<std::int16_t>(c.rec_num), static_cast<std::int16_t>(c.i)),
              1);
    const int k = std::max(0, c.rec_num - c.i);
    EXPECT_EQ(records(), numbered_run(0, c.slot) + std::vector<std::string>(k, BLANK) +
                             numbered_run(c.slot, c.count - c.slot));
  }
}

TEST_F(RecordGapsTest, Break26RecordRefusesAPositionInsideARecord) {
  make_file(4);
  // Offset 90 is ten characters into the second record; the call must return 0 and leave the file
  // as it was.
  ASSERT_EQ(std::fseek(tempf, 90, SEEK_SET), 0);
  EXPECT_EQ(Break26Record(2, 0), 0);
  EXPECT_EQ(records(), numbered_run(0, 4));
}

// In {6, 2, 1} record 2 goes, records 3 to 5 move up one slot and the file ends at 5 * REC_LEN.
// The cases also take k = 0 at the end of the file, which changes nothing, and k equal to count,
// which empties it.
TEST_F(RecordGapsTest, CloseGapMovesTheRecordsBehindUpAndShortensTheFile) {
  struct Case {
    int count, slot, k;
  };
  const Case cases[] = {{6, 2, 1}, {6, 0, 2},    {6, 4, 2},      {6, 6, 0},
                        {6, 0, 6}, {3000, 7, 5}, {3000, 1, 2998}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " records, slot " << c.slot << ", k " << c.k);
    make_file(c.count);
    EXPECT_TRUE(close_gap(tempf, c.slot * REC_LEN, c.k));
    EXPECT_EQ(end_offset(tempf), (c.count - c.k) * REC_LEN);
    EXPECT_EQ(records(),
              numbered_run(0, c.slot) + numbered_run(c.slot + c.k, c.count - c.slot - c.k));
  }
}

TEST_F(RecordGapsTest, CloseGapRefusesSlotsOutsideTheFile) {
  struct Case {
    Offset at;
    int k;
  };
  // In turn: the second of two slots lies past the end, the start lies past the end, the start is
  // negative, and the start is not on a record boundary.
  const Case cases[] = {{5 * REC_LEN, 2}, {7 * REC_LEN, 1}, {-REC_LEN, 1}, {REC_LEN + 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << ", k " << c.k);
    make_file(6);
    EXPECT_FALSE(close_gap(tempf, c.at, c.k));
    EXPECT_EQ(records(), numbered_run(0, 6));
  }
}

}  // namespace
