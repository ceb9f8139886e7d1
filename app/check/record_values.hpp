#pragma once
// The values of record fields as the checks compare them. Each takes the field's text as
// it stands in its columns (blank-filled) and says when it cannot be read.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// (Inline: the check reads these for every occupation.)
namespace record_values_detail {
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}
inline int number_of(std::string_view digits) {
  int n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}
// The N (at most 8) characters at `text` in the low bytes of a word, the first lowest, in
// loads of 4, 2 and 1 characters put together in the register (a word copied from bytes
// written apart would be read back only once they had reached the cache).
template <std::size_t N>
inline std::uint64_t low_bytes(const char* text) {
  static_assert(N >= 1 && N <= 8);
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little && N == 8) {
    std::memcpy(&word, text, 8);
  } else if constexpr (std::endian::native == std::endian::little) {
    std::size_t at = 0;
    if constexpr ((N & 4) != 0) {
      std::uint32_t four;
      std::memcpy(&four, text, 4);
      word = four;
      at = 4;
    }
    if constexpr ((N & 2) != 0) {
      std::uint16_t two;
      std::memcpy(&two, text + at, 2);
      word |= std::uint64_t{two} << 8 * at;
      at += 2;
    }
    if constexpr ((N & 1) != 0)
      word |= std::uint64_t{static_cast<unsigned char>(text[at])} << 8 * at;
  } else {
    for (std::size_t i = 0; i < N; ++i)
      word |= std::uint64_t{static_cast<unsigned char>(text[i])} << 8 * i;
  }
  return word;
}
// The N characters at `text` as the values of their digits, the first in the lowest byte,
// all looked at in one word; false when one of them is no digit.
template <std::size_t N>
inline bool digit_bytes(const char* text, std::uint64_t& digits) {
  constexpr std::uint64_t ZEROS = 0x3030303030303030u, HIGH = 0xf0f0f0f0f0f0f0f0u;
  std::uint64_t word = low_bytes<N>(text);
  if constexpr (N < 8) word |= ZEROS << 8 * N;  // the bytes past N read as "0"
  // Each byte is 0x30-0x39: its high half 3, and so is that of the byte plus 6.
  if ((word & HIGH) != ZEROS || ((word + 0x0606060606060606u) & HIGH) != ZEROS) return false;
  digits = word - ZEROS;
  return true;
}
// The number that the N characters at `text` write, or -1 when one of them is no digit.
template <std::size_t N>
inline long fixed_number(const char* text) {
  std::uint64_t word = 0;
  if (!digit_bytes<N>(text, word)) return -1;
  word <<= 8 * (8 - N);  // the last digit in the highest byte
  word = (word * 10 + (word >> 8)) & 0x00ff00ff00ff00ffu;
  word = (word * 100 + (word >> 16)) & 0x0000ffff0000ffffu;
  word = (word * 10000 + (word >> 32)) & 0xffffffffu;
  return static_cast<long>(word);
}
}  // namespace record_values_detail

// The text without its leading and trailing blanks.
inline std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
inline bool is_blank(std::string_view text) {
  for (const char c : text) {
    if (c != ' ') return false;
  }
  return true;
}

// Minutes after 0000 of a time HHMM (hours 00-23, minutes 00-59).
inline std::optional<int> minutes_of_day(std::string_view hhmm) {
  using namespace record_values_detail;
  std::uint64_t d = 0;
  if (hhmm.size() != 4 || !digit_bytes<4>(hhmm.data(), d)) return std::nullopt;
  const auto digit = [&](int i) { return static_cast<int>(d >> 8 * i & 0xff); };
  const int hours = digit(0) * 10 + digit(1), minutes = digit(2) * 10 + digit(3);
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

// A date YYMMDD as a number that orders dates within the century: YYYYMMDD, the century
// taken from `century` (two digits; 19 when it holds none). Only the digits are checked.
inline long century_hundreds(std::string_view century) {
  using namespace record_values_detail;
  return century.size() == 2 && all_digits(century) ? number_of(century) : 19;
}
inline std::optional<long> date_key(std::string_view yymmdd, long hundreds) {
  using namespace record_values_detail;
  if (yymmdd.size() != 6) return std::nullopt;
  const long number = fixed_number<6>(yymmdd.data());
  if (number < 0) return std::nullopt;
  return hundreds * 1000000L + number;
}
inline std::optional<long> date_key(std::string_view yymmdd, std::string_view century) {
  return date_key(yymmdd, century_hundreds(century));
}

// An antenna height in metres ("1.524", "1.5", "2"): in whole millimetres.
std::optional<int> any_height_mm(std::string_view text);
inline std::optional<int> height_mm(std::string_view text) {
  using namespace record_values_detail;
  // A height as the form writes it, "1.524", is read at once.
  if (text.size() == 5 && text[1] == '.') {
    const long thousandths = fixed_number<3>(text.data() + 2);
    if (is_digit(text[0]) && thousandths >= 0)
      return (text[0] - '0') * 1000 + static_cast<int>(thousandths);
  }
  return any_height_mm(text);
}

// An angle as the position fields hold it: degrees, minutes, seconds and their decimals
// as digits only (the form shows the blanks and the point: "38591234567" is
// 38 59 12.34567), with `degree_digits` digits of degrees (2 for a latitude, 3 for a
// longitude); a point after the seconds and blanks between the parts are taken too.
struct Angle {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0;
  double decimal() const { return degrees + minutes / 60.0 + seconds / 3600.0; }
};
std::optional<Angle> angle_of(std::string_view text, int degree_digits);
