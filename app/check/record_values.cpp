/*
 * Reads heights and angles whose layout varies, one character at a time where needed. Surrounding
 * blanks are dropped first, and text that does not fit gives nullopt, never a partial value.
 * any_height_mm takes over from height_mm when its quick form does not match.
 */
#include "check/record_values.hpp"

#include <array>

using namespace record_values_detail;

std::optional<int> any_height_mm(std::string_view text) {
  text = trimmed(text);
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{}
                                                              : text.substr(point + 1);
  // A lone point has no digits on either side and is refused, while "2." and ".5" pass as 2000 and
  // 500.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if ((!whole.empty() && !all_digits(whole)) || (!fraction.empty() && !all_digits(fraction)))
    return std::nullopt;
  int mm = whole.empty() ? 0 : number_of(whole) * 1000;
  // Millimetres from the first three decimals; a fourth rounds.
  int scale = 100;
  for (std::size_t i = 0; i < fraction.size() && i < 3; ++i, scale /= 10)
    mm += (fraction[i] - '0') * scale;
  // "1.5245" gives 1524 so far, then 1525; digits past the fourth are checked but change nothing.
  if (fraction.size() > 3 && fraction[3] >= '5') ++mm;
  return mm;
}

std::optional<Angle> angle_of(std::string_view text, int degree_digits) {
  text = trimmed(text);
  char digits[32];
  std::size_t count = 0;
  std::size_t point = std::string_view::npos;
  // Digits alone, as the form writes them, are read where they stand.
  const bool digits_only = text.size() <= sizeof digits && all_digits(text);
  if (digits_only) count = text.size();
  for (const char c : digits_only ? std::string_view{} : text) {
    if (c == ' ') continue;
    if (c == '.' && point == std::string_view::npos) {
      // Counted in digits, so blanks before the point do not shift it: "38 59 12.34567" puts it at
      // 6, which equals whole for two degree digits.
      point = count;
    } else if (is_digit(c) && count < sizeof digits) {
      digits[count++] = c;
    } else {
      return std::nullopt;
    }
  }
  const std::size_t whole = static_cast<std::size_t>(degree_digits) + 4;
  if (count < whole || (point != std::string_view::npos && point != whole)) return std::nullopt;
  const std::string_view all = digits_only ? text : std::string_view(digits, count);
  Angle angle{number_of(all.substr(0, static_cast<std::size_t>(degree_digits))),
              number_of(all.substr(static_cast<std::size_t>(degree_digits), 2)),
              static_cast<double>(number_of(all.substr(whole - 2, 2)))};
  // The decimals' places: a tenth, divided by ten for each next one (the same divisions
  // as ever, made once).
  static constexpr auto SCALES = [] {
    // At most 32 digits are accepted and the decimals are what remains after the whole part, so 32
    // scales suffice.
    std::array<double, 32> scales{};
    double scale = 0.1;
    for (double& s : scales) s = scale, scale /= 10;
    return scales;
  }();
  const std::string_view decimals = all.substr(whole);
  for (std::size_t i = 0; i < decimals.size(); ++i)
    angle.seconds += (decimals[i] - '0') * SCALES[i];
  return angle;
}
