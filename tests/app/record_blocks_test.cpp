// The block reading of the working file against RecordScan: the same records at the same
// offsets, with the same codes, in files of whole records, around the ends of blocks, and
// in files with line ends and NULs where the scan reads lines.
#include "workfile/record_blocks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_testing/scratch_dir.hpp"

namespace {

struct Seen {
  Offset offset;
  std::string text;
  bool station, occupation, job;  // has "80", "25", "AB"
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> by_scan(std::FILE* file) {
  std::vector<Seen> seen;
  for (RecordScan scan(file); scan.next();)
    seen.push_back(
        {scan.offset(), std::string(scan.text()), scan.has("80"), scan.has("25"), scan.has("AB")});
  return seen;
}

std::vector<Seen> by_blocks(std::FILE* file) {
  std::vector<Seen> seen;
  for_each_record(file, [&](std::string_view text, Offset offset) {
    seen.push_back({offset, std::string(text), record_has(text, offset, "80"),
                    record_has(text, offset, "25"), record_has(text, offset, "AB")});
  });
  return seen;
}

std::string station(int n) {
  return Record::from_text("      *80*" + std::to_string(1000 + n % 9000) + " STATION").c_str();
}

std::string stations(int from, int count) {
  std::string bytes;
  for (int n = from; n < from + count; ++n) bytes += station(n);
  return bytes;
}

constexpr int BLOCK = static_cast<int>(RecordBlocks::BLOCK_RECORDS);
const std::string HEADER = Record::from_text("      *AB*GEOMVECTNGS   SURVEY").c_str();

TEST(RecordBlocks, GiveTheRecordsTheScanGives) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string nul_in_second_block = stations(0, BLOCK + 5);
  nul_in_second_block[(BLOCK + 2) * REC_LEN + 30] = '\0';
  std::string lone_cr = stations(0, 6);
  lone_cr[2 * REC_LEN + 40] = '\r';
  std::string cr_at_block_end = stations(0, 2 * BLOCK);
  cr_at_block_end[BLOCK * REC_LEN - 1] = '\r';
  cr_at_block_end[BLOCK * REC_LEN] = '\n';
  const std::vector<Case> cases = {
      {"an empty file", ""},
      {"a part of a record", station(1).substr(0, 30)},
      {"the header whose job code is a record code, then stations", HEADER + stations(0, 3)},
      {"the job code 80 in the header",
       Record::from_text("      *80*GEOMVECT").c_str() + stations(0, 2)},
      {"whole records and a part", stations(0, 3) + station(4).substr(0, 9)},
      {"a part too short for a code", stations(0, 3) + station(4).substr(0, 8)},
      {"one block exactly", stations(0, BLOCK)},
      {"one block and a record", stations(0, BLOCK + 1)},
      {"two blocks and a part", stations(0, 2 * BLOCK) + station(7).substr(0, 50)},
      {"a short line inside the first block", stations(0, 4) + "      *25*0001\n" + stations(4, 3)},
      {"lines ended by CR LF from the start", "      *AB*GEOMVECT\r\n      *80*1001 A\r\n"},
      {"a NUL inside a record of the second block", nul_in_second_block},
      {"a CR that ends no line", lone_cr},
      {"a CR LF across the end of a block", cr_at_block_end},
      {"a LF as the last byte", stations(0, 3) + "\n"},
  };
  kit_testing::ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit_testing::write_whole(dir.file("temp"), c.bytes);
    std::FILE* file = std::fopen(dir.file("temp").c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    const std::vector<Seen> scanned = by_scan(file);
    EXPECT_EQ(by_blocks(file), scanned);
    EXPECT_EQ(std::ferror(file), 0);
    std::fclose(file);
  }
}

TEST(RecordBlocks, AReadThatFailsLeavesTheStreamsErrorSet) {
  kit_testing::ScratchDir dir;
  kit_testing::write_whole(dir.file("temp"), stations(0, 3));
  // A stream open only for writing: every read of it fails.
  std::FILE* file = std::fopen(dir.file("temp").c_str(), "ab");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(by_blocks(file).empty());
  EXPECT_NE(std::ferror(file), 0);
  std::fclose(file);
}

TEST(RecordBlocks, WritesLeftInTheStreamAreReadBack) {
  kit_testing::ScratchDir dir;
  kit_testing::write_whole(dir.file("temp"), stations(0, 3));
  std::FILE* file = std::fopen(dir.file("temp").c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fseek(file, REC_LEN, SEEK_SET), 0);
  const std::string written = station(42);
  ASSERT_EQ(std::fwrite(written.data(), 1, written.size(), file), written.size());
  const std::vector<Seen> seen = by_blocks(file);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].text, written);
  std::fclose(file);
}

}  // namespace
