#pragma once
// Record access on the working file: a plain run of 80-character records, record k at byte
// offset 80 * k. Every operation reads and writes at its own offset (pread and pwrite, after
// what the stream holds to write), so no caller depends on where another left the stream,
// the stream never reads a block it was not asked for, and every write is checked.
// Inside a WorkingFileChange (working_file_change.hpp) every write, growth and cut saves the
// bytes it touches in the rollback journal first.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

#include "records/record.hpp"
#include "records/record_tables.hpp"

using Offset = std::int32_t;  // byte offset of a record in the working file

inline constexpr char WORKING_FILE_NAME[] = "temp";

// Creates the working file empty (binary, read and write) and makes it tempf, closing the
// stream tempf held before. False when the file cannot be created; tempf is then null.
bool create_working_file(const char* path = WORKING_FILE_NAME);

// Whether the record that stands at `offset` has the record code `code`. The header record
// (in the first slot, "*", the job code, "*" and "GEOMVECT" in columns 7-18) has none: its
// columns 8-9 hold the job code, which may be any code ("25", "80", ...).
bool has_code(std::string_view record, Offset offset, std::string_view code);

// Reads the working file record by record from its start:
//   for (RecordScan scan(tempf); scan.next();) if (is_record(scan.text(), "80")) ...
// A final partial record (a file whose
// length is not a multiple of 80) is read as it stands. A record ends early after a line
// end (LF, or CR LF), as a line does.
//
// The scan reads the file in blocks of SCAN_BLOCK bytes, one sequential read per block, and
// hands out the records from the block; a read that fails ends the scan and leaves the
// stream's error indicator set. A write through the functions of this header
// (write_at, rewrite_run, open_gap, insert_records) in the middle of a scan drops the block,
// so the next record is read from the file as it now stands. A caller that changes the file
// by any other means (its own fwrite, a truncation) calls seek() before it reads on.
// Counts the writes of the functions of this header, so that a scan drops a block read
// before one.
inline std::uint64_t working_file_writes = 0;

class RecordScan {
 public:
  static constexpr std::size_t SCAN_BLOCK = 256 * 1024;

  explicit RecordScan(std::FILE* file);

  // Reads the next record; false at the end of the file or on a read error.
  bool next() {
    // The common case, a whole record in a block of whole records, here where the caller's
    // loop can take it in.
    const std::int64_t end = static_cast<std::int64_t>(next_) + REC_LEN;
    if (block_plain_ && block_writes_ == working_file_writes && next_ >= block_start_ &&
        end <= usable_block_end()) {
      text_ = {block_.get() + (next_ - block_start_), REC_LEN};
      current_ = next_;
      next_ += REC_LEN;
      return true;
    }
    return next_from_file();
  }
  // Reads on to the next record that has the record code `code` (or `other`, when given),
  // as next() until has(code) does, looking at a block of whole records in one loop; false
  // at the end of the file or on a read error.
  bool next_with_code(std::string_view code, std::string_view other = {});
  // Reads on to the next record that has the record code `code` and holds `key` in `column`
  // (column_equals), the same way.
  bool next_keyed(std::string_view code, Column column, std::string_view key);
  // Reads on by the records that stand whole in a plain block from the next one on, at one
  // look: run_record(0) to run_record(run_size() - 1), the first at offset(), each REC_LEN
  // characters after the one before, as next() would hand them out one by one (where the
  // next record is not in such a block, the run is that record alone, read as next() reads
  // it). False at the end of the file or on a read error. For a caller that does not write
  // in the middle of a run: the run stays as it was read.
  bool next_run();
  std::size_t run_size() const { return run_size_; }
  std::string_view run_record(std::size_t i) const {
    return i == 0 ? text_ : std::string_view(text_.data() + i * REC_LEN, REC_LEN);
  }
  // The record just read, up to its first NUL; valid until the next read.
  std::string_view text() const { return text_; }
  // Where the record just read starts (its neighbours lie 80 bytes either side).
  Offset offset() const { return current_; }
  // Goes on reading at `offset`, from the file as it now stands (after a write in the
  // middle of a scan).
  void seek(Offset offset);
  // Whether the record just read has the record code `code` (see has_code).
  bool has(std::string_view code) const {
    // The record code's two columns, as has_code tests them; only the first slot can hold
    // the header record.
    if (code.size() != 2 || text_.size() < 9 || text_[7] != code[0] || text_[8] != code[1])
      return false;
    return current_ != 0 || has_code(text_, current_, code);
  }

 private:
  // Whether the block holds the next record and the byte after it (or reaches the end of
  // the file), and was read after the last write.
  bool block_serves_next() const;
  // Where the block's bytes end in the file, or the last offset a record may reach.
  std::int64_t usable_block_end() const {
    return std::min<std::int64_t>(block_start_ + static_cast<std::int64_t>(block_size_),
                                  std::numeric_limits<Offset>::max());
  }
  bool read_block();
  // The next record with either code whose `column` holds `key`; an empty key (in no
  // column) for any record with the code.
  bool next_where(std::string_view code, std::string_view other, Column column,
                  std::string_view key);
  bool next_from_file();

  std::FILE* file_;
  Offset next_ = 0;
  Offset current_ = -1;
  std::unique_ptr<char[]> block_;
  std::int64_t block_start_ = 0;    // offset in the file of the block's first byte
  std::size_t block_size_ = 0;      // bytes the block holds; 0 when it holds nothing
  bool block_ends_file_ = false;    // the block was read up to the end of the file
  std::uint64_t block_writes_ = 0;  // the write count when the block was read
  bool block_plain_ = false;        // the block holds no NUL, CR or LF
  std::string_view text_;           // in the block, or in record_ when cut from it
  std::size_t run_size_ = 0;        // records read by the last next_run()
  char record_[REC_LEN] = {};
};

// Length of the file in bytes; -1 when it cannot be told or exceeds an Offset.
Offset end_offset(std::FILE* file);

// Reads up to `n` bytes at `offset` straight from the file, after whatever the stream still
// held to write, without moving the stream (a seek would have it read the block around
// `offset` first); returns the bytes read, fewer at the end of the file or on an error. A
// read that fails is made again through the stream, so that its error indicator tells.
std::size_t read_bytes_at(std::FILE* file, std::int64_t offset, char* buffer, std::size_t n);

// Writes the bytes at `offset` straight into the file in the same way (pwrite, after the
// stream's pending writes; a failed pwrite made again through the stream). The caller has
// saved the range in the journal (journal_before_write) first.
bool write_bytes_at(std::FILE* file, std::int64_t offset, const char* bytes, std::size_t n);

// Reads up to 80 bytes at `offset` into the cleared buffer; returns the bytes read (0 at
// the end of the file, on a bad offset or on an error).
std::size_t read_at(std::FILE* file, Offset offset, char (&buffer)[REC_BUF]);

// Overwrites the record slot at `offset` (at most the end of the file) with the record.
bool write_at(std::FILE* file, Offset offset, const Record& record);

// Writes the records one after the other from `first` (at most the end of the file).
bool rewrite_run(std::FILE* file, Offset first, std::span<const Record> records);

// Moves every byte from `at` to the end of the file k slots toward the end, beginning with
// the last record, so that no record is overwritten before it was copied. The k slots
// from `at` are left blank for the caller to fill, and the file is 80 * k bytes longer.
bool open_gap(std::FILE* file, Offset at, int k);

// Whether the file can grow by `records` records now: its longer length is reserved and
// given back at once, so the file is as it was either way. A save that grows the file in
// more than one insertion asks first, so that a full disk cannot stop it half way.
bool room_for(std::FILE* file, int records);

// Inserts the records at `at`: opens a gap of as many slots and writes them into it.
bool insert_records(std::FILE* file, Offset at, std::span<const Record> records);
