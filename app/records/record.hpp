#pragma once
// One 80-character record of the working file. The tests that recognise a record by its
// code are in record_tables.hpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

constexpr int REC_LEN = 80;  // characters of every record
constexpr int REC_BUF = 81;  // a record buffer: the record and its terminator

// A record that is always exactly 80 characters, with no NUL and no line end inside, so
// that no write can shift the records behind it out of their slots.
class Record {
 public:
  Record();  // 80 blanks

  // The text cut at 80 characters and blank-filled to 80; a NUL, CR or LF becomes a blank.
  static Record from_text(std::string_view text);

  const char* c_str() const { return chars_.data(); }
  std::string_view text() const { return {chars_.data(), REC_LEN}; }
  // The characters of columns first .. first + width - 1 (columns count from 1).
  std::string_view columns(int first, int width) const;
  // Writes `text` from column `first` on, as far as column 80; a NUL, CR or LF becomes a
  // blank.
  void put(int first, std::string_view text);

  bool operator==(const Record& other) const { return chars_ == other.chars_; }

 private:
  std::array<char, REC_BUF> chars_;
};

// Whether the text holds a NUL, CR or LF, the characters no record holds. Most texts hold
// no control character at all, which is told eight bytes at a time: (x - ONES * 14) & ~x &
// HIGHS is nonzero exactly when a byte of x is below 14 (CR); only then are the
// characters looked at one by one.
inline bool holds_line_character(std::string_view text) {
  constexpr std::uint64_t ONES = 0x0101010101010101u;
  constexpr std::uint64_t HIGHS = 0x8080808080808080u;
  std::uint64_t below = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    below |= (word - ONES * 14) & ~word & HIGHS;
  }
  for (; i < text.size(); ++i) below |= static_cast<unsigned char>(text[i]) < 14;
  if (below == 0) return false;
  for (const char c : text) {
    if (c == '\0' || c == '\r' || c == '\n') return true;
  }
  return false;
}

// Whether the `width` characters of the record from position `position` (counted from 0)
// equal the key. The key must be exactly `width` characters long to match, so an empty or
// short key matches nothing, and a record too short to hold the columns matches nothing.
inline bool columns_equal(std::string_view record, int position, const char* key, int width) {
  if (position < 0 || width <= 0 || key == nullptr) return false;
  const auto pos = static_cast<std::size_t>(position);
  const auto len = static_cast<std::size_t>(width);
  if (record.size() < pos + len) return false;
  // Character by character: keys are a few characters, shorter than a call of memcmp is worth.
  for (std::size_t i = 0; i < len; ++i) {
    if (key[i] == '\0' || record[pos + i] != key[i]) return false;
  }
  return true;
}
