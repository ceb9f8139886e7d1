#pragma once
// Reading every record of the working file fast, for the operations that look at all of
// them to find a few (deleting an occupation, renumbering a station):
//
//   for_each_record(tempf, [&](std::string_view text, Offset offset) {
//     if (record_has(text, offset, "80")) ...
//   });
//
// The working file as the program writes it is a run of whole 80-byte records that hold no
// NUL, CR or LF. Such records are read in blocks of BLOCK_RECORDS slots, one pread each, and
// handed out where they stand in the block: no copy, and no look at a record's characters
// of its own. From the first record that holds one of those characters on (a file the
// program did not write), and from a read that failed, the records come from a RecordScan
// started there, so that both give the same records at the same offsets, and a failed read
// leaves the stream's error indicator set as the scan does (callers test ferror after).
//
// Nothing may write the file while it is read this way.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "workfile/working_file.hpp"

class RecordBlocks {
 public:
  static constexpr std::size_t BLOCK_RECORDS = 1024;
  static constexpr std::size_t BLOCK_BYTES = BLOCK_RECORDS * REC_LEN;

  // From the start of the file, with the stream's error indicator cleared (as RecordScan).
  explicit RecordBlocks(std::FILE* file);

  // Reads the next block; false at the end of the file, and where a record holds a line
  // character or a read failed: the records from there on are then rest()'s.
  bool next();
  // The block's records, one after the other from its start; the last of the file may be
  // shorter than 80.
  std::string_view records() const { return {block_.get(), plain_}; }
  // Where the block starts in the file.
  Offset start() const { return start_; }
  // After next() gave false: the scan of the records left, or null when none are left.
  RecordScan* rest() { return rest_ ? &*rest_ : nullptr; }

 private:
  // Reads the block at `start`; false when the read failed.
  bool read_block(Offset start);

  std::FILE* file_;
  std::unique_ptr<char[]> block_;
  Offset start_ = 0;
  std::size_t size_ = 0;   // bytes the block holds
  std::size_t plain_ = 0;  // bytes of its records before the first that holds a line character
  bool ended_ = false;
  std::optional<RecordScan> rest_;
};

// Whether the record `text` at `offset` has the record code `code`, as RecordScan::has
// tells it of the record it read.
inline bool record_has(std::string_view text, Offset offset, std::string_view code) {
  return code.size() == 2 && text.size() >= 9 && text[7] == code[0] && text[8] == code[1] &&
         (offset != 0 || has_code(text, offset, code));
}

// Calls visit(text, offset) for every record of the file in order, the same records at the
// same offsets as a RecordScan reads.
template <class Visit>
void for_each_record(std::FILE* file, Visit&& visit) {
  RecordBlocks blocks(file);
  while (blocks.next()) {
    const std::string_view records = blocks.records();
    for (std::size_t at = 0; at < records.size(); at += REC_LEN) {
      visit(records.substr(at, REC_LEN), blocks.start() + static_cast<Offset>(at));
    }
  }
  if (RecordScan* scan = blocks.rest()) {
    while (scan->next()) visit(scan->text(), scan->offset());
  }
}
