/*
 * Examines the antenna heights of one occupation for values that are missing, out of range or too
 * far apart, and words the findings. Heights arrive as optional whole millimetres, and the rule's
 * limits in metres are turned into millimetres before comparing, so the comparisons are between
 * integers. An absent or zero height is left to the missing check; the other two pass over it.
 */
#include "check/antenna_checks.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "check/record_values.hpp"

// The remainder is padded to three digits: 50 gives "0.050 m", where plain %d would give "0.50 m".
std::string metres_text(int mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%03d m", mm / 1000, mm % 1000);
  return text;
}

// Cuts the two characters " m" from the low end so that the unit is said once.
std::string range_text(int low_mm, int high_mm) {
  const std::string low = metres_text(low_mm);
  return low.substr(0, low.size() - 2) + " - " + metres_text(high_mm);
}

std::string heights_apart_text(std::string_view start, std::string_view end) {
  const auto start_mm = height_mm(start);
  const auto end_mm = height_mm(end);
  if (!start_mm || !end_mm) return {};
  return "start " + metres_text(*start_mm) + ", end " + metres_text(*end_mm) + ": " +
         std::to_string(std::abs(*end_mm - *start_mm)) + " mm apart";
}

namespace {

// Metres in whole millimetres, rounded half away from zero.
int millimetres(double metres) {
  const double mm = metres * 1000;
  // The cast drops the fraction, so a half is added first; otherwise a product a hair under 50
  // would become 49.
  return static_cast<int>(mm < 0 ? mm - 0.5 : mm + 0.5);
}

// One end of the occupation. `at` is where its finding is placed and also tells the checks' loops
// which entry is the end.
struct Height {
  const char* name;
  std::string_view text;
  std::optional<int> mm;
  long at;
};

std::array<Height, 2> heights_of(const Occupation& o) {
  return {{{"start", o.start_height, o.start_mm, o.start_at},
           {"end", o.end_height, o.end_mm, o.end_at}}};
}

}  // namespace

void check_antenna_height_missing(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  if (o.start_mm > 0 && o.end_mm > 0) return;  // two heights that are numbers, not 0
  for (const Height& h : heights_of(o)) {
    // An end height that repeats the start's is the start's fault, said once.
    if (h.at == o.end_at &&
        (o.end_height == o.start_height || trimmed(o.end_height) == trimmed(o.start_height)))
      continue;
    const auto& mm = h.mm;
    // Blank is tested before the missing number, so an unkeyed height is called empty and not "not
    // a number".
    if (is_blank(h.text)) {
      // The lambda refers to loop variables; that holds because occupation_with calls it before
      // returning and does not keep it.
      report.occupation_with(o, h.at, [&] {
        return std::string("the antenna height at the ") + h.name + " is empty";
      });
    } else if (!mm) {
      report.occupation_with(o, h.at, [&] {
        return std::string("the antenna height at the ") + h.name + " \"" +
               std::string(trimmed(h.text)) + "\" is not a number";
      });
    } else if (*mm == 0) {
      report.occupation_with(
          o, h.at, [&] { return std::string("the antenna height at the ") + h.name + " is 0"; });
    }
  }
}

void check_antenna_height_range(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  const int low = millimetres(context.rule.limit);
  const int high = millimetres(context.rule.second_limit);
  // No number and 0 count as within, and both limits belong to the range.
  const auto within = [&](const std::optional<int>& mm) {
    return !mm || *mm == 0 || (*mm >= low && *mm <= high);
  };
  if (within(o.start_mm) && within(o.end_mm)) return;
  for (const Height& h : heights_of(o)) {
    const auto& mm = h.mm;
    if (!mm || *mm == 0 || (*mm >= low && *mm <= high)) continue;
    // The start height stands in both records when the end was not measured apart.
    if (h.at == o.end_at && o.start_mm == mm) continue;
    report.occupation_with(o, h.at, [&] {
      return std::string("antenna height at the ") + h.name + " " + metres_text(*mm) + " outside " +
             range_text(low, high);
    });
  }
}

void check_antenna_heights_apart(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  const auto& start = o.start_mm;
  const auto& end = o.end_mm;
  if (!start || !end || *start == 0 || *end == 0) return;
  // Strictly more than the limit: at 0.003 m, heights of 1.523 and 1.526 pass, while 1.523 and
  // 1.527 are reported at the end record.
  if (std::abs(*end - *start) > millimetres(context.rule.limit)) {
    report.occupation_with(o, o.end_at,
                           [&] { return heights_apart_text(o.start_height, o.end_height); });
  }
}
