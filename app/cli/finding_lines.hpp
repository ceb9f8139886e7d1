#pragma once
// A finding as one line of output: for people, "FILE:LINE: error: text" (no LINE for the
// project as a whole), or for scripts one JSON object.
#include <string>

#include "check/finding.hpp"

std::string finding_text_line(const std::string& file, const Finding& finding);
// {"file", "line" (null for the project as a whole), "severity", "check", "text", "ssn",
// "session", "date", "receiver" (each null when the finding concerns none)}, on one line.
std::string finding_json_line(const std::string& file, const Finding& finding);
