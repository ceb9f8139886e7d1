#include "check/record_values.hpp"

#include <cctype>
#include <string>

namespace {

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

int number_of(std::string_view digits) {
  int n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool is_blank(std::string_view text) { return trimmed(text).empty(); }

std::optional<int> minutes_of_day(std::string_view hhmm) {
  if (hhmm.size() != 4 || !all_digits(hhmm)) return std::nullopt;
  const int hours = number_of(hhmm.substr(0, 2));
  const int minutes = number_of(hhmm.substr(2, 2));
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

std::optional<long> date_key(std::string_view yymmdd, std::string_view century) {
  if (yymmdd.size() != 6 || !all_digits(yymmdd)) return std::nullopt;
  const long hundreds = century.size() == 2 && all_digits(century) ? number_of(century) : 19;
  return hundreds * 1000000L + number_of(yymmdd);
}

std::optional<int> height_mm(std::string_view text) {
  text = trimmed(text);
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{}
                                                              : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if ((!whole.empty() && !all_digits(whole)) || (!fraction.empty() && !all_digits(fraction)))
    return std::nullopt;
  int mm = whole.empty() ? 0 : number_of(whole) * 1000;
  // Millimetres from the first three decimals; a fourth rounds.
  int scale = 100;
  for (std::size_t i = 0; i < fraction.size() && i < 3; ++i, scale /= 10)
    mm += (fraction[i] - '0') * scale;
  if (fraction.size() > 3 && fraction[3] >= '5') ++mm;
  return mm;
}

std::optional<Angle> angle_of(std::string_view text, int degree_digits) {
  std::string digits;
  std::size_t point = std::string::npos;
  for (const char c : trimmed(text)) {
    if (c == ' ') continue;
    if (c == '.' && point == std::string::npos) {
      point = digits.size();
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else {
      return std::nullopt;
    }
  }
  const std::size_t whole = static_cast<std::size_t>(degree_digits) + 4;
  if (digits.size() < whole || (point != std::string::npos && point != whole)) return std::nullopt;
  const std::string_view all(digits);
  Angle angle{number_of(all.substr(0, static_cast<std::size_t>(degree_digits))),
              number_of(all.substr(static_cast<std::size_t>(degree_digits), 2)),
              static_cast<double>(number_of(all.substr(whole - 2, 2)))};
  double scale = 0.1;
  for (const char c : all.substr(whole)) angle.seconds += (c - '0') * scale, scale /= 10;
  return angle;
}
