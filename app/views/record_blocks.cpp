#include "views/record_blocks.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "workfile/working_file.hpp"

namespace {

// Where the first NUL, CR or LF of the bytes stands (`n` when there is none). The least
// byte of each 256 is found first (the compiler does it sixteen bytes at a time); only 256
// bytes holding a byte below 14 are looked at character by character.
std::size_t first_line_character(const char* bytes, std::size_t n) {
  constexpr std::size_t RUN = 256;
  std::size_t at = 0;
  for (; at + RUN <= n; at += RUN) {
    unsigned char least = 0xff;
    for (std::size_t i = 0; i < RUN; ++i)
      least = std::min(least, static_cast<unsigned char>(bytes[at + i]));
    if (least < 14) break;
  }
  for (; at < n; ++at) {
    const char c = bytes[at];
    if (c == '\0' || c == '\r' || c == '\n') return at;
  }
  return n;
}

}  // namespace

void RecordBlocks::find_plain_end() {
  plain_end_ = begin_ + first_line_character(block_.get() + begin_, end_ - begin_);
  // (As RecordScan: no record past the last offset a working file can have.)
  const std::int64_t last = std::numeric_limits<Offset>::max() - block_offset_;
  if (static_cast<std::int64_t>(plain_end_) > last)
    plain_end_ = static_cast<std::size_t>(std::max<std::int64_t>(last, 0));
}

RecordBlocks::RecordBlocks(std::FILE* file) {
  if (file == nullptr) return;
  std::rewind(file);
  if (std::fflush(file) != 0) {
    failed_ = true;
    return;
  }
  fd_ = ::fileno(file);
  block_ = std::make_unique_for_overwrite<char[]>(BLOCK);
}

bool RecordBlocks::refill() {
  const std::size_t kept = end_ - begin_;
  std::memmove(block_.get(), block_.get() + begin_, kept);
  block_offset_ += static_cast<std::int64_t>(begin_);
  begin_ = plain_end_ = 0;
  end_ = kept;
  while (end_ < BLOCK) {
    const ssize_t got = ::pread(
        fd_, block_.get() + end_, BLOCK - end_,
        static_cast<off_t>(block_offset_ + static_cast<std::int64_t>(end_)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return !(failed_ = true);
    if (got == 0) {
      at_end_ = true;
      break;
    }
    end_ += static_cast<std::size_t>(got);
  }
  find_plain_end();
  return true;
}

// As a line read of at most 80 characters: it stops after a LF, and a CR directly before a
// LF is part of the line end; the text stops at its first NUL.
std::string_view RecordBlocks::line_record(const char* bytes, std::size_t available,
                                           std::size_t& used) {
  std::size_t count = 0;
  used = 0;
  while (count < REC_LEN && used < available) {
    char c = bytes[used++];
    if (c == '\r' && used < available && bytes[used] == '\n') {
      c = '\n';
      ++used;
    }
    if (c == '\n') break;
    record_[count++] = c;
  }
  const void* nul = std::memchr(record_, '\0', count);
  return {record_, nul == nullptr
                       ? count
                       : static_cast<std::size_t>(static_cast<const char*>(nul) - record_)};
}

bool RecordBlocks::next_with_care() {
  if (fd_ < 0 || failed_) return false;
  // A record takes at most 81 bytes (79 characters and a CR LF line end).
  if (end_ - begin_ < REC_BUF && !at_end_ && !refill()) return false;
  if (begin_ + REC_LEN <= plain_end_) return next();
  if (begin_ == end_) return false;
  // A line character within the record's 80 bytes, or the end of the file.
  std::size_t used = 0;
  text_ = line_record(block_.get() + begin_, end_ - begin_, used);
  offset_ = block_offset_ + static_cast<std::int64_t>(begin_);
  if (offset_ + static_cast<std::int64_t>(used) > std::numeric_limits<Offset>::max()) return false;
  begin_ += used;
  if (begin_ > plain_end_) find_plain_end();
  return true;
}
