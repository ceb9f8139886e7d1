#pragma once
// A finding as one line of the check's list: its severity letter, what it is about (SSN and
// session, or the receiver), the date, and its text.
#include <string>

#include "check/finding.hpp"

//   "E 0001 A 960305 the end time 1400 equals the start time"
//   "W R 070         receiver 070 is used by no occupation"
std::string finding_line(const Finding& finding);
