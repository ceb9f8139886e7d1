// Where records are read from: a span in memory, an open file, and the record stream.
#include <climits>
#include <cstring>

#include "kit/library_format.hpp"

namespace kit::lib {

int SpanSource::read_at(std::uint64_t off, std::uint8_t* buf, std::size_t n) {
  if (off > b_.size() || n > b_.size() - off) return 71;
  std::memcpy(buf, b_.data() + off, n);
  return 0;
}

int FileSource::read_at(std::uint64_t off, std::uint8_t* buf, std::size_t n) {
  if (off > static_cast<std::uint64_t>(LONG_MAX) ||
      std::fseek(f_, static_cast<long>(off), SEEK_SET) != 0)
    return 6;
  const std::size_t got = std::fread(buf, 1, n, f_);
  if (got == n) return 0;
  return std::feof(f_) ? 71 : 3;
}

std::uint64_t FileSource::size() {
  const long here = std::ftell(f_);
  if (here < 0 || std::fseek(f_, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(f_);
  std::fseek(f_, here, SEEK_SET);
  return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

namespace {
std::int16_t get16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
std::int32_t get32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                   (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24));
}
}  // namespace

int RecordStream::peek(std::int16_t& rectype) {
  std::uint8_t frame[2];
  if (int e = src_.read_at(pos_, frame, 2)) return e;
  rectype = get16(frame);
  return 0;
}

// The framing of the record at the position: its type must be `want` and its length one of
// the type's sizes.
int RecordStream::frame(std::int16_t want, std::size_t& reclen) {
  std::uint8_t f[FRAME_SIZE];
  if (int e = src_.read_at(pos_, f, FRAME_SIZE)) return e;
  if (get16(f) != want) return 74;
  const std::int32_t len = get32(f + 2);
  const SizeRange size = record_size_range(want);
  if (len < 0 || static_cast<std::size_t>(len) < size.min ||
      static_cast<std::size_t>(len) > size.max)
    return 12;
  reclen = static_cast<std::size_t>(len);
  return 0;
}

int RecordStream::skip(std::int16_t rectype) {
  std::uint8_t f[FRAME_SIZE];
  if (int e = src_.read_at(pos_, f, FRAME_SIZE)) return e;
  if (get16(f) != rectype) return 74;
  const std::int32_t len = get32(f + 2);
  if (len < static_cast<std::int32_t>(FRAME_SIZE)) return 12;
  if (static_cast<std::uint64_t>(len) > left()) return 71;
  pos_ += static_cast<std::uint64_t>(len);
  return 0;
}

std::uint64_t RecordStream::left() const {
  const std::uint64_t size = src_.size();
  return pos_ < size ? size - pos_ : 0;
}

int RecordStream::next(std::int16_t want, std::span<const std::uint8_t>& body) {
  std::size_t reclen = 0;
  if (int e = frame(want, reclen)) return e;
  const std::size_t n = reclen - FRAME_SIZE;
  if (int e = src_.read_at(pos_ + FRAME_SIZE, buf_.data(), n)) return e;
  body = std::span<const std::uint8_t>(buf_.data(), n);
  return 0;
}

}  // namespace kit::lib
