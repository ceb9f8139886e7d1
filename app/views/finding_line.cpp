/*
 * Lays a finding out in fixed columns so that the lines of a list align.
 */
#include "views/finding_line.hpp"

#include <cstdio>

std::string finding_line(const Finding& f) {
  std::string about;
  if (!f.ssn.empty()) {
    about = f.ssn + " " + (f.session.empty() ? " " : f.session);
  } else if (!f.receiver.empty()) {
    about = "R " + f.receiver;
  }
  char line[256];
  // Padded or cut to six characters each, so the text starts after 16 characters.
  std::snprintf(line, sizeof line, "%c %-6.6s %-6.6s %s", severity_letter(f.severity),
                about.c_str(), f.date.c_str(), f.text.c_str());
  return line;
}
