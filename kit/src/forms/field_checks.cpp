#include "forms/field_checks.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "forms/field_refusals.hpp"
#include "forms/field_value.hpp"
#include "forms/picture.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/screen.hpp"
#include "kit/valmsg.hpp"
#include "memfile/choice.hpp"

namespace kit {

namespace {

char check_text[SCREEN_COLS + 1];

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool real_day(int year, int month, int day) {
  static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  if (month == 2 && day == 29) return leap_year(year);
  return day <= days[month - 1];
}

// A date of `year_digits` digits of year, then month and day.
bool real_date(std::string_view text, int year_digits) {
  if (text.size() != static_cast<std::size_t>(year_digits) + 4 || !all_digits(text)) return false;
  int year = number(text.substr(0, year_digits));
  // Two digits of year: 00 counts as 2000, a leap year, as every other year divisible by 4.
  if (year_digits == 2) year += 2000;
  return real_day(year, number(text.substr(year_digits, 2)),
                  number(text.substr(year_digits + 2, 2)));
}

bool time_of_day(std::string_view text) {
  return text.size() == 4 && all_digits(text) && number(text.substr(0, 2)) <= 23 &&
         number(text.substr(2, 2)) <= 59;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool refuse_with(const std::string& text) {
  std::snprintf(check_text, sizeof check_text, "%s", text.c_str());
  _kit_valmsg[VM_CHECK] = check_text;
  return false;
}

bool format_passes(const Field& f, const std::string& text) {
  const std::string value = trimmed(text);
  if (f.value_format == "YYMMDD" || f.value_format == "YYYYMMDD") {
    if (real_date(value, f.value_format == "YYMMDD" ? 2 : 4)) return true;
    return refuse_with(value + " is not a real day: " + f.value_format +
                       ", month 01-12 and a day that the month has");
  }
  if (f.value_format == "HHMM") {
    if (time_of_day(value)) return true;
    return refuse_with(value + " is not a time of day: HHMM, hours 00-23 and minutes 00-59");
  }
  return true;
}

// A value of every character or none: a short one is refused, with the value it may have
// meant when every position takes digits ("e.g. 0012" for 12).
bool full_passes(const Field& f, const std::string& text) {
  if (!(f.flags & FLD_FULL) || f.type != FT_TEXT) return true;
  if (static_cast<int>(text.size()) >= f.length && text.find(' ') == std::string::npos) return true;
  std::string example;
  const std::string inputs = field_inputs(f);
  if (inputs.find_first_not_of(PIC_DIGIT) == std::string::npos) {
    for (char c : text)
      if (c != ' ') example += c;
    example.insert(0, static_cast<std::size_t>(f.length) - example.size(), '0');
  }
  return refuse_with(the_field(f) + " takes " + field_width_text(f) +
                     (example.empty() ? "" : ", e.g. " + example));
}

bool list_passes(Form& fm, const Field& f, const std::string& text) {
  if (!f.clist || !(f.clist->flags & CL_ONLY)) return true;
  const std::vector<std::string> values = choice_values(fm.clist_mfp, f.clist->section);
  if (values.empty()) return true;  // nothing to check against
  std::string listed;
  // A choice may say more after its value (as "C  degrees Celsius"): the field takes, and
  // the message names, what fits the field.
  for (const std::string& v : values) {
    if (fit_choice(v, f.length) == fit_choice(text, f.length)) return true;
    listed += (listed.empty() ? "" : ", ") + trimmed(fit_choice(v, f.length));
  }
  return refuse_with(trimmed(text) + " is not one of " + listed + " (F2: the list)");
}

}  // namespace

bool value_passes_checks(Form& fm, const Field& f, const std::string& text) {
  return full_passes(f, text) && format_passes(f, text) && list_passes(fm, f, text);
}

}  // namespace kit
