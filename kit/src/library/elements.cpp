// Little-endian elements read from a span and appended to a vector.
#include <cstring>

#include "kit/library_format.hpp"

namespace kit::lib {

// The other reads get their bytes through here. After the first error every take fails and the
// position stays put, so a caller can read several values and check for an error once at the end.
// On failure `p` is not set.
bool Reader::take(std::size_t n, const std::uint8_t*& p) {
  if (err_) return false;
  if (n > left()) {
    fail(short_error_);
    return false;
  }
  p = b_.data() + pos_;
  pos_ += n;
  return true;
}

std::uint8_t Reader::byte() {
  const std::uint8_t* p;
  return take(1, p) ? p[0] : 0;
}

// Low byte first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1.
std::int16_t Reader::int16() {
  const std::uint8_t* p;
  if (!take(2, p)) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::uint16_t Reader::flags16() { return static_cast<std::uint16_t>(int16()); }

std::int32_t Reader::int32() {
  const std::uint8_t* p;
  if (!take(4, p)) return 0;
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would shift
  // into the sign bit.
  const std::uint32_t v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                          (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
  return static_cast<std::int32_t>(v);
}

// A text is its count N (1..max) and N bytes whose last, and only last, is a NUL.
void Reader::text(std::string& out, std::size_t max) {
  // Cleared first, so a refused text leaves `out` empty. "AB" is stored as count 3, then A, B and
  // NUL.
  out.clear();
  const std::int16_t count = int16();
  if (err_) return;
  if (count < 1 || static_cast<std::size_t>(count) > max ||
      static_cast<std::size_t>(count) > left()) {
    fail(12);
    return;
  }
  const std::uint8_t* p;
  if (!take(static_cast<std::size_t>(count), p)) return;
  const std::size_t len = static_cast<std::size_t>(count) - 1;
  // Both the missing final NUL and an earlier one are refused.
  if (p[len] != 0 || std::memchr(p, 0, len) != nullptr) {
    fail(12);
    return;
  }
  out.assign(reinterpret_cast<const char*>(p), len);
}

// A failed read fills `out` with zeros, so it never keeps old bytes.
void Reader::raw(std::uint8_t* out, std::size_t n) {
  const std::uint8_t* p;
  if (take(n, p)) std::memcpy(out, p, n);
  else std::memset(out, 0, n);
}

void Writer::int16(std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  out_.push_back(static_cast<std::uint8_t>(u & 0xFF));
  out_.push_back(static_cast<std::uint8_t>(u >> 8));
}

void Writer::int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

// `max` includes the NUL: with max 9, at most 8 characters fit. Nothing is written when the text
// is refused.
void Writer::text(const std::string& s, std::size_t max) {
  if (s.size() + 1 > max || s.find('\0') != std::string::npos) {
    fail(80);
    return;
  }
  int16(static_cast<std::int16_t>(s.size() + 1));
  out_.insert(out_.end(), s.begin(), s.end());
  out_.push_back(0);
}

// Overwrites four bytes already written, for a value known only later; at + 4 must not pass the
// end of the output.
void Writer::patch_int32(std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

}  // namespace kit::lib
