#include "workfile/working_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

#include "records/record_tables.hpp"
#include "records/record_text.hpp"
#include "workfile/open_working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

constexpr std::int64_t OFFSET_MAX = std::numeric_limits<Offset>::max();

bool seek_to(std::FILE* file, std::int64_t offset) {
  return offset >= 0 && offset <= OFFSET_MAX &&
         std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

// Counts the writes of this file's functions, so that a scan drops a block read before one.
std::uint64_t writes_made = 0;

bool write_bytes(std::FILE* file, std::int64_t offset, const char* bytes, std::size_t n) {
  ++writes_made;
  return journal_before_write(file, offset, static_cast<std::int64_t>(n)) &&
         seek_to(file, offset) && std::fwrite(bytes, 1, n, file) == n;
}

bool flushed(std::FILE* file) { return std::fflush(file) == 0 && !std::ferror(file); }

// Whether `offset` is a place a write may start: inside the file or at its end, never
// beyond it (that would leave a hole of NUL bytes).
bool writable_at(std::FILE* file, Offset offset) {
  const Offset end = end_offset(file);
  return end >= 0 && offset >= 0 && offset <= end;
}

}  // namespace

bool create_working_file(const char* path) {
  if (tempf != nullptr) std::fclose(tempf);
  tempf = std::fopen(path, "w+b");
  bind_working_file(tempf, path);
  return tempf != nullptr;
}

RecordScan::RecordScan(std::FILE* file) : file_(file) {
  if (file_ != nullptr) std::rewind(file_);
}

void RecordScan::seek(Offset offset) {
  next_ = offset;
  block_size_ = 0;
}

bool RecordScan::block_serves_next() const {
  if (block_size_ == 0 || block_writes_ != writes_made) return false;
  const std::int64_t block_end = block_start_ + static_cast<std::int64_t>(block_size_);
  // A record takes at most 81 bytes (79 characters and a CR LF line end).
  return next_ >= block_start_ &&
         (block_ends_file_ ? next_ <= block_end : next_ + REC_BUF <= block_end);
}

bool RecordScan::read_block() {
  block_size_ = 0;
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(SCAN_BLOCK);
  // The block comes straight from the file, in one pread at its offset, after whatever
  // the stream still held to write. A pread that fails is made again through the stream,
  // so that its error indicator tells the caller (callers test ferror after a scan).
  if (next_ < 0 || std::fflush(file_) != 0) return false;
  const int fd = ::fileno(file_);
  std::size_t n = 0;
  while (n < SCAN_BLOCK) {
    const ssize_t got = ::pread(fd, block_.get() + n, SCAN_BLOCK - n,
                                next_ + static_cast<off_t>(n));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      if (!seek_to(file_, next_)) return false;
      n = std::fread(block_.get(), 1, SCAN_BLOCK, file_);
      break;
    }
    if (got == 0) break;
    n += static_cast<std::size_t>(got);
  }
  block_start_ = next_;
  block_size_ = n;
  block_ends_file_ = n < SCAN_BLOCK;
  block_writes_ = writes_made;
  return n > 0;
}

namespace {

// Whether the 80 bytes hold no line end and no NUL, so that they are one whole record.
bool plain_record(const char* bytes) { return !holds_line_character({bytes, REC_LEN}); }

}  // namespace

bool RecordScan::next() {
  length_ = 0;
  if (file_ == nullptr || (!block_serves_next() && !read_block()) ||
      next_ == block_start_ + static_cast<std::int64_t>(block_size_)) {
    std::memset(record_, 0, sizeof record_);
    return false;
  }
  const char* bytes = block_.get() + (next_ - block_start_);
  const std::size_t available = static_cast<std::size_t>(
      block_start_ + static_cast<std::int64_t>(block_size_) - next_);
  // As a line read of at most 80 characters: it stops after a LF, and a CR directly before
  // a LF is part of the line end. A record holds neither, so it is copied whole.
  std::size_t used = 0;  // bytes of the file the record took
  if (available >= REC_LEN && plain_record(bytes)) {
    std::memcpy(record_, bytes, REC_LEN);
    record_[REC_LEN] = '\0';
    length_ = used = REC_LEN;
  } else {
    std::size_t count = 0;
    while (count < REC_LEN && used < available) {
      char c = bytes[used++];
      if (c == '\r' && used < available && bytes[used] == '\n') {
        c = '\n';
        ++used;
      }
      if (c == '\n') break;
      record_[count++] = c;
    }
    std::memset(record_ + count, 0, sizeof record_ - count);
    length_ = std::strlen(record_);
  }
  if (next_ + static_cast<std::int64_t>(used) > OFFSET_MAX) return false;
  current_ = next_;
  next_ += static_cast<Offset>(used);
  return true;
}

bool RecordScan::has(std::string_view code) const {
  // The record code's two columns, as has_code tests them; only the first slot can hold the
  // header record.
  if (code.size() != 2 || length_ < 9 || record_[7] != code[0] || record_[8] != code[1])
    return false;
  return current_ != 0 || has_code(text(), current_, code);
}

bool has_code(std::string_view record, Offset offset, std::string_view code) {
  if (!is_record(record, code)) return false;
  const bool header = offset == 0 && column_text(record, {7, 1}) == "*" &&
                      column_text(record, {10, 1}) == "*" &&
                      column_text(record, header_layout::geomvect) == "GEOMVECT";
  return !header;
}

Offset end_offset(std::FILE* file) {
  if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  return (end < 0 || end > OFFSET_MAX) ? -1 : static_cast<Offset>(end);
}

std::size_t read_at(std::FILE* file, Offset offset, char (&buffer)[REC_BUF]) {
  std::memset(buffer, 0, sizeof buffer);
  if (file == nullptr || !seek_to(file, offset)) return 0;
  return std::fread(buffer, 1, REC_LEN, file);
}

bool write_at(std::FILE* file, Offset offset, const Record& record) {
  return rewrite_run(file, offset, std::span<const Record>(&record, 1));
}

bool rewrite_run(std::FILE* file, Offset first, std::span<const Record> records) {
  if (file == nullptr || !writable_at(file, first)) return false;
  const auto count = static_cast<std::int64_t>(records.size());
  if (first + REC_LEN * count > OFFSET_MAX) return false;
  if (!journal_before_write(file, first, REC_LEN * count) || !seek_to(file, first)) return false;
  ++writes_made;
  std::int64_t at = first;
  for (const Record& record : records) {
    if (!journal_before_write(file, at, REC_LEN) ||
        std::fwrite(record.c_str(), 1, REC_LEN, file) != REC_LEN)
      return false;
    at += REC_LEN;
  }
  return flushed(file);
}

bool open_gap(std::FILE* file, Offset at, int k) {
  if (file == nullptr) return false;
  if (k <= 0) return true;
  const Offset end = end_offset(file);
  if (end < 0 || at < 0 || at > end) return false;
  const std::int64_t shift = static_cast<std::int64_t>(REC_LEN) * k;
  if (end + shift > OFFSET_MAX) return false;
  // The new length is reserved before any record moves, so that a full disk stops the
  // insertion while the file is still as it was (a move cut short would leave records
  // doubled and the last ones lost). Every byte from `at` is overwritten: it is journaled
  // in one entry.
  if (!journal_before_write(file, at, end + shift - at) || !flushed(file) ||
      ::posix_fallocate(::fileno(file), 0, end + shift) != 0) {
    if (::ftruncate(::fileno(file), end) != 0) return false;
    return false;
  }

  // The bytes behind `at` move last block first, in blocks of whole records counted from
  // `at` (in a file whose length is not a multiple of 80 the last block is shorter and moves
  // as it is). A block is read whole before it is written, so a shift shorter than a block
  // never overwrites bytes still to be moved.
  constexpr std::int64_t BLOCK = 1024 * REC_LEN;
  const std::int64_t tail = end - at;
  const auto block = std::make_unique_for_overwrite<char[]>(
      static_cast<std::size_t>(std::min(BLOCK, std::max(tail, shift))));
  for (std::int64_t i = (tail + BLOCK - 1) / BLOCK; i-- > 0;) {
    const std::int64_t from = at + i * BLOCK;
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(BLOCK, end - from));
    if (!seek_to(file, from) || std::fread(block.get(), 1, n, file) != n) return false;
    if (!write_bytes(file, from + shift, block.get(), n)) return false;
  }
  // Blank the freed slots, so that the file never holds a hole or stale copies even when
  // the caller's own write fails.
  const std::int64_t blanks = std::min(BLOCK, shift);
  std::memset(block.get(), ' ', static_cast<std::size_t>(blanks));
  for (std::int64_t done = 0; done < shift; done += blanks) {
    const auto n = static_cast<std::size_t>(std::min(blanks, shift - done));
    if (!write_bytes(file, at + done, block.get(), n)) return false;
  }
  return flushed(file);
}

bool room_for(std::FILE* file, int records) {
  const Offset end = end_offset(file);
  if (end < 0 || records < 0) return false;
  const std::int64_t longer = end + static_cast<std::int64_t>(REC_LEN) * records;
  if (longer > OFFSET_MAX || !flushed(file)) return false;
  if (records == 0) return true;
  if (!journal_before_write(file, end, longer - end)) return false;
  const bool reserved = ::posix_fallocate(::fileno(file), 0, longer) == 0;
  return ::ftruncate(::fileno(file), end) == 0 && reserved;
}

bool insert_records(std::FILE* file, Offset at, std::span<const Record> records) {
  if (records.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / REC_LEN))
    return false;
  return open_gap(file, at, static_cast<int>(records.size())) && rewrite_run(file, at, records);
}
