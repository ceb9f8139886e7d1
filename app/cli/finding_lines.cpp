#include "cli/finding_lines.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json text_or_null(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

// A record's bytes quoted in a finding go to a terminal: a control byte (a carriage return,
// an escape that would start a terminal command) or a byte that is not ASCII is shown as
// \xNN instead of being sent as it is.
std::string shown_safely(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace

std::string finding_text_line(const std::string& file, const Finding& finding) {
  std::string line = shown_safely(file) + ":";
  if (finding.position.number > 0) line += std::to_string(finding.position.number) + ":";
  return line + " " + std::string(severity_name(finding.severity)) + ": " +
         shown_safely(finding.text);
}

std::string finding_json_line(const std::string& file, const Finding& finding) {
  nlohmann::ordered_json json;
  json["file"] = file;
  json["line"] = finding.position.number > 0 ? nlohmann::ordered_json(finding.position.number)
                                             : nlohmann::ordered_json();
  json["severity"] = severity_name(finding.severity);
  json["check"] = finding.check;
  json["text"] = finding.text;
  json["ssn"] = text_or_null(finding.ssn);
  json["session"] = text_or_null(finding.session);
  json["date"] = text_or_null(finding.date);
  json["receiver"] = text_or_null(finding.receiver);
  // A record's bytes need not be UTF-8; they are replaced rather than refused.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
