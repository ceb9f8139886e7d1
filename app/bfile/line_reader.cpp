#include "bfile/line_reader.hpp"

#include <algorithm>
#include <cstring>

LineReader::LineReader(std::FILE* file)
    : file_(file), block_(std::make_unique_for_overwrite<char[]>(BLOCK)) {}

// A line that crosses the end of the block (or ends the file), read a character at a time
// as the block is refilled under it; its kept characters are copied aside.
bool LineReader::next_across_blocks() {
  std::size_t kept = 0;
  std::size_t length = 0;
  LineEnd end = LineEnd::None;
  bool any = false;
  for (int c; (c = get()) != EOF;) {
    any = true;
    if (c == '\n') {
      end = LineEnd::Lf;
      break;
    }
    if (c == '\r') {
      const int after = peek();
      if (after == '\n') {
        get();
        end = LineEnd::Lf;
        break;
      }
      if (after == EOF) {
        end = LineEnd::Lf;
        break;
      }
      if (length >= static_cast<std::size_t>(REC_LEN)) {
        end = LineEnd::Cr;
        break;
      }
    }
    if (kept < KEPT) spanning_[kept++] = static_cast<char>(c);
    ++length;
  }
  set_line(spanning_, length, end);
  return any;
}

bool LineReader::refill() {
  if (at_end_) return false;
  position_ = 0;
  size_ = std::fread(block_.get(), 1, BLOCK, file_);
  at_end_ = size_ < BLOCK;
  return size_ > 0;
}

int LineReader::peek() {
  if (position_ == size_ && !refill()) return EOF;
  return static_cast<unsigned char>(block_[position_]);
}

int LineReader::get() {
  const int c = peek();
  if (c != EOF) ++position_;
  return c;
}
