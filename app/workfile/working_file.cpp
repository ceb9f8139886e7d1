#include "workfile/working_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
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

bool put_bytes(std::FILE* file, std::int64_t offset, const char* bytes, std::size_t n) {
  if (offset < 0 || offset + static_cast<std::int64_t>(n) > OFFSET_MAX || std::fflush(file) != 0)
    return false;
  const int fd = ::fileno(file);
  for (std::size_t done = 0; done < n;) {
    const ssize_t put = ::pwrite(fd, bytes + done, n - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      return seek_to(file, offset + static_cast<std::int64_t>(done)) &&
             std::fwrite(bytes + done, 1, n - done, file) == n - done && std::fflush(file) == 0;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool write_bytes(std::FILE* file, std::int64_t offset, const char* bytes, std::size_t n) {
  ++working_file_writes;
  return journal_before_write(file, offset, static_cast<std::int64_t>(n)) &&
         put_bytes(file, offset, bytes, n);
}

bool flushed(std::FILE* file) { return std::fflush(file) == 0 && !std::ferror(file); }

// Whether `offset` is a place a write may start: inside the file or at its end, never
// beyond it (that would leave a hole of NUL bytes).
bool writable_at(std::FILE* file, Offset offset) {
  const Offset end = end_offset(file);
  return end >= 0 && offset >= 0 && offset <= end;
}

}  // namespace

bool write_bytes_at(std::FILE* file, std::int64_t offset, const char* bytes, std::size_t n) {
  ++working_file_writes;
  return file != nullptr && put_bytes(file, offset, bytes, n);
}

std::size_t read_bytes_at(std::FILE* file, std::int64_t offset, char* buffer, std::size_t n) {
  if (file == nullptr || offset < 0 || std::fflush(file) != 0) return 0;
  const int fd = ::fileno(file);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, buffer + done, n - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      if (!seek_to(file, offset + static_cast<std::int64_t>(done))) return done;
      return done + std::fread(buffer + done, 1, n - done, file);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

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
  if (block_size_ == 0 || block_writes_ != working_file_writes) return false;
  const std::int64_t block_end = block_start_ + static_cast<std::int64_t>(block_size_);
  // A record takes at most 81 bytes (79 characters and a CR LF line end).
  return next_ >= block_start_ &&
         (block_ends_file_ ? next_ <= block_end : next_ + REC_BUF <= block_end);
}

namespace {

// Whether any of the bytes is below 14 (a NUL, CR or LF among them): a block without one
// holds only whole records. The least byte of the block, taken in wide words where the
// machine has them.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
bool any_byte_below_14(const char* bytes, std::size_t n) {
  using Word = unsigned char __attribute__((vector_size(32)));
  constexpr std::size_t WORDS = 4;  // words taken at a time, each into its own least
  Word least[WORDS];
  for (Word& word : least) word = Word{} + 255;
  std::size_t i = 0;
  for (; i + WORDS * sizeof(Word) <= n; i += WORDS * sizeof(Word)) {
    for (std::size_t k = 0; k < WORDS; ++k) {
      Word word;
      std::memcpy(&word, bytes + i + k * sizeof(Word), sizeof word);
      least[k] = word < least[k] ? word : least[k];
    }
  }
  for (std::size_t k = 1; k < WORDS; ++k) least[0] = least[k] < least[0] ? least[k] : least[0];
  bool any = false;
  for (std::size_t k = 0; k < sizeof(Word); ++k) any |= least[0][k] < 14;
  for (; i < n; ++i) any |= static_cast<unsigned char>(bytes[i]) < 14;
  return any;
}

}  // namespace

bool RecordScan::read_block() {
  block_size_ = 0;
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(SCAN_BLOCK);
  if (next_ < 0) return false;
  const std::size_t n = read_bytes_at(file_, next_, block_.get(), SCAN_BLOCK);
  block_start_ = next_;
  block_size_ = n;
  block_ends_file_ = n < SCAN_BLOCK;
  block_writes_ = working_file_writes;
  block_plain_ = !any_byte_below_14(block_.get(), n);
  return n > 0;
}

bool RecordScan::next_from_file() {
  if (file_ == nullptr || (!block_serves_next() && !read_block()) ||
      next_ == block_start_ + static_cast<std::int64_t>(block_size_)) {
    text_ = {};
    return false;
  }
  const char* bytes = block_.get() + (next_ - block_start_);
  const std::size_t available = static_cast<std::size_t>(
      block_start_ + static_cast<std::int64_t>(block_size_) - next_);
  // As a line read of at most 80 characters: it stops after a LF, and a CR directly before
  // a LF is part of the line end. A record holds neither, so it is handed out where it
  // stands in the block.
  std::size_t used = 0;  // bytes of the file the record took
  if (available >= REC_LEN && (block_plain_ || !holds_line_character({bytes, REC_LEN}))) {
    text_ = {bytes, REC_LEN};
    used = REC_LEN;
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
    text_ = {record_, ::strnlen(record_, count)};
  }
  if (next_ + static_cast<std::int64_t>(used) > OFFSET_MAX) {
    text_ = {};
    return false;
  }
  current_ = next_;
  next_ += static_cast<Offset>(used);
  return true;
}

namespace {

template <class Word>
Word word_at(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The first of the whole records from `record` to `last` (both included) that has the code
// `code` or `other` in its code columns (two characters each) and holds the `key_size`
// characters of `key` from its column `at` (0 from the first column); `last` when none does.
const char* first_matching(const char* record, const char* last, std::string_view code,
                           std::string_view other, std::size_t at, const char* key,
                           std::size_t key_size) {
  using Key = std::uint64_t;
  if (key_size <= sizeof(Key) && at + sizeof(Key) <= REC_LEN) {
    // Four records at a time, each compared as two words, without a branch between them.
    char wanted[sizeof(Key)] = {};
    char mask[sizeof(Key)] = {};
    if (key_size > 0) std::memcpy(wanted, key, key_size);
    std::memset(mask, 0xFF, key_size);
    const Key wanted_key = word_at<Key>(wanted);
    const Key key_mask = word_at<Key>(mask);
    const auto wanted_code = word_at<std::uint16_t>(code.data());
    const auto other_code = word_at<std::uint16_t>(other.data());
    constexpr int GROUP = 4;
    for (; record + (GROUP - 1) * REC_LEN < last; record += GROUP * REC_LEN) {
      unsigned found = 0;
      for (int k = 0; k < GROUP; ++k) {
        const char* r = record + k * REC_LEN;
        const auto record_code = word_at<std::uint16_t>(r + 7);
        found |= (static_cast<unsigned>(record_code == wanted_code) |
                  static_cast<unsigned>(record_code == other_code)) &
                 static_cast<unsigned>((word_at<Key>(r + at) & key_mask) == wanted_key);
      }
      if (found != 0) break;
    }
  }
  for (; record < last; record += REC_LEN) {
    if ((record[7] != code[0] || record[8] != code[1]) &&
        (record[7] != other[0] || record[8] != other[1]))
      continue;
    std::size_t i = 0;
    while (i < key_size && record[at + i] == key[i]) ++i;
    if (i == key_size) break;
  }
  return record;
}

}  // namespace

bool RecordScan::next_where(std::string_view code, std::string_view other, Column column,
                            std::string_view key) {
  // A key that does not fit its columns, or columns beyond the record, never match.
  const bool key_fits = column.first >= 1 && key.size() == static_cast<std::size_t>(column.width) &&
                        column.first - 1 + column.width <= REC_LEN;
  const bool whole_blocks = code.size() == 2 && (other.empty() || other.size() == 2) && key_fits;
  const std::string_view either = other.empty() ? code : other;
  for (;;) {
    // Records standing whole in a plain block, looked at where they stand; nothing but this
    // loop runs between them, so the block stays as it was read.
    const std::int64_t block_end = usable_block_end();
    if (whole_blocks && block_plain_ && block_writes_ == working_file_writes &&
        next_ >= block_start_ && next_ + REC_LEN <= block_end) {
      const char* first = block_.get() + (next_ - block_start_);
      const char* const record = first_matching(
          first, first + ((block_end - next_) / REC_LEN - 1) * REC_LEN, code, either,
          static_cast<std::size_t>(column.first - 1), key.data(), key.size());
      current_ = static_cast<Offset>(block_start_ + (record - block_.get()));
      next_ = current_ + REC_LEN;
      text_ = {record, REC_LEN};
    } else if (!next()) {
      return false;
    }
    if ((has(code) || (!other.empty() && has(other))) &&
        (key.empty() || column_equals(text_, column, key)))
      return true;
  }
}

bool RecordScan::next_run() {
  run_size_ = 0;
  if (!next()) return false;
  run_size_ = 1;
  // The record came from a plain block where it stands: the records after it in the block
  // come with it.
  if (block_plain_ && text_.size() == REC_LEN && text_.data() != record_) {
    const std::int64_t more = (usable_block_end() - next_) / REC_LEN;
    run_size_ += static_cast<std::size_t>(more);
    next_ += static_cast<Offset>(more * REC_LEN);
  }
  return true;
}

bool RecordScan::next_with_code(std::string_view code, std::string_view other) {
  return next_where(code, other, {1, 0}, {});
}

bool RecordScan::next_keyed(std::string_view code, Column column, std::string_view key) {
  return !key.empty() && next_where(code, {}, column, key);
}

bool has_code(std::string_view record, Offset offset, std::string_view code) {
  if (!is_record(record, code)) return false;
  const bool header = offset == 0 && column_text(record, {7, 1}) == "*" &&
                      column_text(record, {10, 1}) == "*" &&
                      column_text(record, header_layout::geomvect) == "GEOMVECT";
  return !header;
}

Offset end_offset(std::FILE* file) {
  if (file == nullptr || std::fflush(file) != 0) return -1;
  // The length as the system tells it; a seek of the stream to the end would have it read
  // the last block.
  struct stat st {};
  if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode))
    return st.st_size > OFFSET_MAX ? -1 : static_cast<Offset>(st.st_size);
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  return (end < 0 || end > OFFSET_MAX) ? -1 : static_cast<Offset>(end);
}

std::size_t read_at(std::FILE* file, Offset offset, char (&buffer)[REC_BUF]) {
  std::memset(buffer, 0, sizeof buffer);
  if (offset < 0) return 0;
  return read_bytes_at(file, offset, buffer, REC_LEN);
}

bool write_at(std::FILE* file, Offset offset, const Record& record) {
  return rewrite_run(file, offset, std::span<const Record>(&record, 1));
}

bool rewrite_run(std::FILE* file, Offset first, std::span<const Record> records) {
  if (file == nullptr || !writable_at(file, first)) return false;
  const auto count = static_cast<std::int64_t>(records.size());
  if (first + REC_LEN * count > OFFSET_MAX) return false;
  if (!journal_before_write(file, first, REC_LEN * count)) return false;
  ++working_file_writes;
  // The records go out in pieces of 48 (3,840 bytes, within a page of the system), each
  // journaled and written in one call.
  constexpr std::size_t PIECE = 48;
  const auto piece = std::make_unique_for_overwrite<char[]>(
      REC_LEN * std::min(PIECE, std::max<std::size_t>(records.size(), 1)));
  for (std::size_t done = 0; done < records.size();) {
    const std::size_t n = std::min(PIECE, records.size() - done);
    for (std::size_t k = 0; k < n; ++k)
      std::memcpy(piece.get() + k * REC_LEN, records[done + k].c_str(), REC_LEN);
    const std::int64_t at = first + REC_LEN * static_cast<std::int64_t>(done);
    if (!journal_before_write(file, at, REC_LEN * static_cast<std::int64_t>(n)) ||
        !put_bytes(file, at, piece.get(), REC_LEN * n))
      return false;
    done += n;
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
    if (read_bytes_at(file, from, block.get(), n) != n) return false;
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
