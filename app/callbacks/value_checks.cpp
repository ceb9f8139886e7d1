// The checks of the occupation and weather forms that need what a value means: a position on
// the earth, a humidity in percent, an end time against the start. Each is the validation
// function of its field: 0 keeps the cursor in the field, with the reason.
#include <string>
#include <string_view>

#include "callbacks/callbacks.hpp"
#include "kit/field.hpp"
#include "kit/form_proc.hpp"
#include "kit/note_line.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"

namespace {

// The number of `digits` characters from `from`, or -1 when one of them is not a digit (a
// part not keyed is not checked).
int number_at(std::string_view text, std::size_t from, std::size_t digits) {
  if (from + digits > text.size()) return -1;
  int n = 0;
  for (char c : text.substr(from, digits)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The value as the field shows it: the picture's literals among the characters.
std::string shown(std::string_view text, std::string_view picture) {
  std::string out;
  std::size_t at = 0;
  for (char p : picture) {
    if (p == '9') out += at < text.size() ? text[at++] : ' ';
    else out += p;
  }
  return out;
}

// Degrees, minutes and seconds with decimals ("DDMMSSsssss", the degrees `deg_digits`
// long): the degrees at most `max_deg` (and then nothing more), the minutes and the whole
// seconds under 60.
bool position_passes(std::string_view text, std::size_t deg_digits, int max_deg) {
  const int deg = number_at(text, 0, deg_digits);
  const int min = number_at(text, deg_digits, 2);
  const int sec = number_at(text, deg_digits + 2, 2);
  if (min >= 60 || sec >= 60 || deg > max_deg) return false;
  if (deg == max_deg && text.substr(deg_digits).find_first_not_of("0 ") != std::string_view::npos)
    return false;
  return true;
}

}  // namespace

std::int16_t check_latitude(Form*) {
  if (position_passes(b_file.lat, 2, 90)) return 1;
  Error("Latitude %s: degrees up to 90, minutes and seconds under 60",
        shown(b_file.lat, "99 99 99.99999").c_str());
  return 0;
}

std::int16_t check_longitude(Form*) {
  if (position_passes(b_file.longitude, 3, 180)) return 1;
  Error("Longitude %s: degrees up to 180, minutes and seconds under 60",
        shown(b_file.longitude, "999 99 99.99999").c_str());
  return 0;
}

std::int16_t check_humidity(Form* fmp) {
  kit::Field* field = kit::_curfldp(fmp);
  char text[8] = {};
  if (field == nullptr || field->length >= static_cast<int>(sizeof text)) return 1;
  kit::fld_get(text, field, fmp);
  const int percent = number_at(text, 0, 3);
  if (percent <= 100) return 1;
  const std::string label = kit::field_label(*field);
  Error("The %s %s is over 100 percent", label.c_str(), text);
  return 0;
}

std::int16_t check_end_utc(Form*) {
  const std::string_view start = b_file.start_utc, end = b_file.end_utc;
  if (number_at(start, 0, 4) < 0 || number_at(end, 0, 4) < 0) return 1;
  if (end == start) {
    Error("End UTC %.4s is the start UTC: key the time the occupation ended", b_file.end_utc);
    return 0;
  }
  if (end < start) {
    const std::string note = "End UTC " + std::string(end) + " is before the start " +
                             std::string(start) + ": the session crosses 0000 UTC";
    kit::note_until_key(note);
  }
  return 1;
}
