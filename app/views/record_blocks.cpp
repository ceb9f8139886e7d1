#include "views/record_blocks.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "workfile/working_file.hpp"

namespace {

// Whether the 80 bytes hold no NUL, CR or LF. The least byte of the 80 is found first (the
// compiler does it sixteen bytes at a time); only a record holding a byte below 14 is looked
// at character by character.
bool plain_record(const char* bytes) {
  unsigned char least = 0xff;
  for (std::size_t i = 0; i < REC_LEN; ++i)
    least = std::min(least, static_cast<unsigned char>(bytes[i]));
  return least >= 14 || !holds_line_character({bytes, REC_LEN});
}

}  // namespace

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
  begin_ = 0;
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

bool RecordBlocks::next() {
  if (fd_ < 0 || failed_) return false;
  // A record takes at most 81 bytes (79 characters and a CR LF line end).
  if (end_ - begin_ < REC_BUF && !at_end_ && !refill()) return false;
  if (begin_ == end_) return false;
  const char* bytes = block_.get() + begin_;
  const std::size_t available = end_ - begin_;
  std::size_t used = REC_LEN;
  text_ = available >= REC_LEN && plain_record(bytes) ? std::string_view(bytes, REC_LEN)
                                                      : line_record(bytes, available, used);
  offset_ = block_offset_ + static_cast<std::int64_t>(begin_);
  // (As RecordScan: no record past the last offset a working file can have.)
  if (offset_ + static_cast<std::int64_t>(used) > std::numeric_limits<Offset>::max()) return false;
  begin_ += used;
  return true;
}
