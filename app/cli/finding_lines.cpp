#include "cli/finding_lines.hpp"

#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json text_or_null(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

}  // namespace

std::string finding_text_line(const std::string& file, const Finding& finding) {
  std::string line = file + ":";
  if (finding.position.number > 0) line += std::to_string(finding.position.number) + ":";
  return line + " " + std::string(severity_name(finding.severity)) + ": " + finding.text;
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
