#pragma once
// The working file's records read for one pass of the project check, in large blocks: each
// record is handed out where it stands in the block, with no copy, and numbered as the
// working file numbers it (its offset / 80 + 1). The records are those RecordScan gives, one
// for one: a record ends early after a line end (LF, or CR LF), its text stops at a NUL, a
// final partial record is read as it stands.
//
//   for (RecordBlocks blocks(file); blocks.next();) check.feed(blocks.text(), blocks.number());
//   if (blocks.failed()) ...
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "records/record.hpp"

class RecordBlocks {
 public:
  static constexpr std::size_t BLOCK = 128 * 1024;

  // Reads `file` from its start (what its stream still held to write is written first).
  explicit RecordBlocks(std::FILE* file);

  // The next record; false at the end of the file or when a read failed. (Inline: a
  // record of the block that holds no line character is handed out at once.)
  bool next() {
    if (begin_ + REC_LEN > plain_end_) return next_with_care();
    text_ = {block_.get() + begin_, REC_LEN};
    offset_ = block_offset_ + static_cast<std::int64_t>(begin_);
    begin_ += REC_LEN;
    return true;
  }
  // The record just read: valid until the next call of next().
  std::string_view text() const { return text_; }
  // Its number in the working file, from 1.
  long number() const { return static_cast<long>(offset_ / REC_LEN + 1); }
  // Whether a read failed (the pass then stopped short).
  bool failed() const { return failed_; }

 private:
  // Keeps the bytes not yet handed out and reads on behind them, until the block holds a
  // whole record and the byte after it, or the rest of the file.
  bool refill();
  bool next_with_care();
  // Finds the next NUL, CR or LF of the block from `begin_`: plain_end_ is where it stands
  // (or where the block or the offsets a working file can have end).
  void find_plain_end();
  std::string_view line_record(const char* bytes, std::size_t available, std::size_t& used);

  int fd_ = -1;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0, end_ = 0;  // the bytes of the block not yet handed out
  std::size_t plain_end_ = 0;        // the bytes from begin_ to here hold no line character
  std::int64_t block_offset_ = 0;    // the file offset of the block's first byte
  bool at_end_ = false;              // the block holds the file up to its end
  bool failed_ = false;
  std::int64_t offset_ = 0;  // of the record just read
  std::string_view text_;
  char record_[REC_BUF] = {};  // a record cut short by a line end or a NUL
};
