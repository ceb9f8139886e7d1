#include "records/day_of_year.hpp"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const std::int16_t month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The numeric value of a text: leading blanks skipped, digits up to the first non-digit,
// 0 when there are none.
int number_of(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return 0;
  unsigned value = 0;
  std::from_chars(text.data() + first, text.data() + text.size(), value);
  return static_cast<int>(value);
}

}  // namespace

std::int16_t JulianDate(const char* date, const char* century) {
  const std::string_view d(date, strnlen(date, 6));
  const std::string_view c(century, strnlen(century, 2));
  const std::string year_text = std::string(c) + std::string(d.substr(0, 2));
  const int year = number_of(year_text);
  const int month = d.size() > 2 ? number_of(d.substr(2, 2)) : 0;
  const int day = d.size() > 4 ? number_of(d.substr(4, 2)) : 0;

  // Months outside 1..12 never index outside the table: month 0 counts no month before
  // it, and a month above 12 counts all twelve (as if it followed December).
  int result = day;
  for (int m = 1; m < month && m <= 12; ++m) result += month_days[m - 1];
  if (year % 4 == 0 && month >= 3) result += 1;
  return static_cast<std::int16_t>(result);
}
