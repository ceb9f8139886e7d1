#include "check/record_values.hpp"

#include <cctype>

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
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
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

std::optional<Angle> angle_of(std::string_view text) {
  text = trimmed(text);
  const auto first_blank = text.find(' ');
  if (first_blank == std::string_view::npos) return std::nullopt;
  const auto second_blank = text.find(' ', first_blank + 1);
  if (second_blank == std::string_view::npos) return std::nullopt;
  const std::string_view degrees = text.substr(0, first_blank);
  const std::string_view minutes = text.substr(first_blank + 1, second_blank - first_blank - 1);
  const std::string_view seconds = text.substr(second_blank + 1);
  if (!all_digits(degrees) || !all_digits(minutes) || degrees.size() > 3 || minutes.size() > 2)
    return std::nullopt;
  const auto point = seconds.find('.');
  const std::string_view whole = seconds.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : seconds.substr(point + 1);
  if (!all_digits(whole) || whole.size() > 2 || (!fraction.empty() && !all_digits(fraction)))
    return std::nullopt;
  Angle angle{number_of(degrees), number_of(minutes), static_cast<double>(number_of(whole))};
  double scale = 0.1;
  for (const char c : fraction) angle.seconds += (c - '0') * scale, scale /= 10;
  return angle;
}
