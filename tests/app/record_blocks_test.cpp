#include "views/record_blocks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_testing/temp_file.hpp"
#include "workfile/working_file.hpp"

namespace {

struct Read {
  long number;
  std::string text;
  bool operator==(const Read&) const = default;
};

std::vector<Read> block_reads(std::FILE* file) {
  std::vector<Read> reads;
  RecordBlocks blocks(file);
  while (blocks.next()) reads.push_back({blocks.number(), std::string(blocks.text())});
  EXPECT_FALSE(blocks.failed());
  return reads;
}

// The records as the working file's own scan gives them, numbered as the check numbers them.
std::vector<Read> scan_reads(std::FILE* file) {
  std::vector<Read> reads;
  for (RecordScan scan(file); scan.next();)
    reads.push_back({scan.offset() / REC_LEN + 1, std::string(scan.text())});
  return reads;
}

std::string records(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    std::string record = "      *80*" + std::to_string(10000 + i);
    bytes += record + std::string(REC_LEN - record.size(), ' ');
  }
  return bytes;
}

TEST(RecordBlocks, GivesTheRecordsTheScanGives) {
  const std::size_t block = RecordBlocks::BLOCK;
  std::vector<std::string> files = {
      "",                                                     // empty
      records(3),                                             // whole records
      records(2) + "      *80*",                              // a size not a multiple of 80
      records(3 * block / REC_LEN + 7) + "tail",              // over several blocks
      records(1) + std::string(40, 'a') + "\n" + records(1),  // a line end inside a record
      std::string(79, 'a') + "\r\n" + records(1),             // CR LF after 79 characters: 81 bytes
      "ab\rcd" + std::string(75, 'x') + records(1),           // a CR alone is a character
      "ab" + std::string(1, '\0') + "cd" + std::string(75, 'x') + records(1),  // NUL
      "\n\n\r\n" + records(1),                                                 // empty records
  };
  // Line ends and a NUL placed across the end of the first block, at each distance a record
  // can reach over it.
  for (std::size_t before = 0; before <= REC_BUF + 1; ++before) {
    files.push_back(std::string(block - before, 'a') + "\r\nb\rc\n\nd\r\r\n" +
                    std::string(REC_LEN, 'e') + "\r");
    files.push_back(std::string(block - before, 'a') + std::string(1, '\0') + records(2));
  }
  for (const std::string& bytes : files) {
    kit_testing::TempFile file(bytes);
    SCOPED_TRACE(bytes.size());
    EXPECT_EQ(block_reads(file.get()), scan_reads(file.get()));
  }
}

TEST(RecordBlocks, ReadsWhatTheStreamStillHeldToWrite) {
  kit_testing::TempFile file(records(2));
  const std::string third = records(3).substr(2 * REC_LEN);
  std::fseek(file.get(), 0, SEEK_END);
  ASSERT_EQ(std::fwrite(third.data(), 1, third.size(), file.get()), third.size());
  const auto reads = block_reads(file.get());
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[2], (Read{3, third}));
}

TEST(RecordBlocks, NoFileGivesNoRecord) {
  RecordBlocks blocks(nullptr);
  EXPECT_FALSE(blocks.next());
}

}  // namespace
