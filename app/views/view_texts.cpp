/*
 * Formats a station or an occupation as one status line, cutting some fields to fixed widths and
 * spacing out positions made of digits.
 */
#include "views/view_texts.hpp"

#include <cstdio>

#include "check/record_values.hpp"

std::string position_text(std::string_view field, int degree_digits) {
  std::string text(trimmed(field));
  const std::size_t d = static_cast<std::size_t>(degree_digits);
  // Degrees, two digits each of minutes and seconds, and five decimals: 11 characters for a
  // latitude, 12 for a longitude. Other text comes back trimmed.
  if (text.size() != d + 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return text;
  return text.substr(0, d) + " " + text.substr(d, 2) + " " + text.substr(d + 2, 2) + "." +
         text.substr(d + 4);
}

std::string station_line(const PictureStation& s) {
  char line[160];
  std::snprintf(line, sizeof line, "%-4.4s %-20.20s %s%s %s%s  %d occupation%s", s.ssn.c_str(),
                s.name.c_str(), position_text(s.latitude, 2).c_str(), s.latitude_code.c_str(),
                position_text(s.longitude, 3).c_str(), s.longitude_code.c_str(), s.occupations,
                s.occupations == 1 ? "" : "s");
  return line;
}

std::string occupation_line(const PictureOccupation& o) {
  char line[160];
  // An empty height shows as a dash.
  std::snprintf(line, sizeof line, "%-4.4s %-1.1s %s %s-%s receiver %s antenna %s m", o.ssn.c_str(),
                o.session.c_str(), o.date.c_str(), o.start_utc.c_str(), o.end_utc.c_str(),
                o.receiver.c_str(), o.height.empty() ? "-" : o.height.c_str());
  return line;
}
