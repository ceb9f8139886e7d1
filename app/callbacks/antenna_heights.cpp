// Leaving an antenna height on the occupation form: a warning for a height outside the
// check's plausible range (the cursor goes on), and for the end height how far apart the
// two measurements are.
#include <cmath>
#include <string>

#include "callbacks/callbacks.hpp"
#include "check/antenna_checks.hpp"
#include "check/check_table.hpp"
#include "check/record_values.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"

namespace {

// "antenna height 4.500 m is outside 0.050 - 3.500 m"; empty when it is inside (or
// empty, or not a number: the save and the check say so).
std::string range_warning(const char* height) {
  const CheckRule* rule = default_check("antenna_height_range");
  const auto mm = height_mm(height);
  if (rule == nullptr || !mm || *mm == 0) return {};
  const int low = static_cast<int>(std::lround(rule->limit * 1000));
  const int high = static_cast<int>(std::lround(rule->second_limit * 1000));
  if (*mm >= low && *mm <= high) return {};
  return "antenna height " + metres_text(*mm) + " is outside " + range_text(low, high);
}

void say(Form* fmp, const std::string& text) {
  if (!text.empty()) status_message(fmp, text.c_str(), LineBack::UntilNextKey);
}

bool leaving_by_esc() { return kit::_ki_last == kit::K_ESC; }

}  // namespace

std::int16_t attn_hght_func(Form* fmp) {
  if (leaving_by_esc()) return 1;
  const std::string warning = range_warning(b_file.attn_hght);
  say(fmp, warning.empty() ? warning : "Warning: " + warning);
  return 1;
}

std::int16_t end_hght_func(Form* fmp) {
  if (leaving_by_esc() || is_blank(b_file.end_hght)) return 1;
  std::string text = heights_apart_text(b_file.attn_hght, b_file.end_hght);
  const std::string warning = range_warning(b_file.end_hght);
  if (!warning.empty()) text = "Warning: " + warning + (text.empty() ? "" : "; " + text);
  say(fmp, text);
  return 1;
}
