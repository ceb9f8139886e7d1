#include "workfile/record_blocks.hpp"

#include <unistd.h>

#include <cerrno>
#include <limits>

namespace {

// Whether a byte of the block is below 14 (CR), where NUL, LF and CR lie: the least byte,
// in a loop without a branch, which the compiler makes a vector minimum.
bool holds_control(const char* block, std::size_t n) {
  unsigned char least = 0xff;
  for (std::size_t i = 0; i < n; ++i) least = std::min(least, static_cast<unsigned char>(block[i]));
  return least < 14;
}

// The bytes from the block's start up to its first record that holds a NUL, CR or LF (all
// of them when none does). Most blocks hold none, which one look over the block tells.
std::size_t plain_bytes(const char* block, std::size_t n) {
  if (!holds_control(block, n) || !holds_line_character({block, n})) return n;
  std::size_t at = 0;
  while (at < n && !holds_line_character({block + at, std::min<std::size_t>(REC_LEN, n - at)}))
    at += REC_LEN;
  return at;
}

}  // namespace

RecordBlocks::RecordBlocks(std::FILE* file) : file_(file) {
  // The rewind writes out what the stream still holds to write, before the first pread.
  if (file_ != nullptr) std::rewind(file_);
  ended_ = file_ == nullptr;
}

bool RecordBlocks::next() {
  if (ended_ || rest_) return false;
  const Offset following = start_ + static_cast<Offset>(plain_);
  // A block cut short by a record with a line character goes on in the scan; a block
  // shorter than its size was the last.
  if (plain_ < size_ || (size_ > 0 && size_ < BLOCK_BYTES)) {
    if (plain_ < size_) rest_.emplace(file_).seek(following);
    ended_ = !rest_;
    return false;
  }
  if (!read_block(following)) {
    rest_.emplace(file_).seek(following);
    return false;
  }
  if (size_ == 0) return ended_ = true, false;
  if (plain_ == 0) return next();
  return true;
}

bool RecordBlocks::read_block(Offset start) {
  // Near the largest offset the scan tells where records stop.
  if (start > std::numeric_limits<Offset>::max() - static_cast<Offset>(BLOCK_BYTES)) return false;
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
  const int fd = ::fileno(file_);
  std::size_t n = 0;
  while (n < BLOCK_BYTES) {
    const ssize_t got = ::pread(fd, block_.get() + n, BLOCK_BYTES - n,
                                start + static_cast<off_t>(n));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    n += static_cast<std::size_t>(got);
  }
  start_ = start;
  size_ = n;
  plain_ = plain_bytes(block_.get(), n);
  return true;
}
