#pragma once
// What the project check says about one thing that looks wrong.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Severity : std::uint8_t { Error, Warning, Note };

// Where the records come from, and so what a position counts: the record's number in the
// working file (from 1), or its line in a BFILE (from 1).
enum class PositionKind : std::uint8_t { WorkingFileRecord, BfileLine };

struct Position {
  PositionKind kind = PositionKind::WorkingFileRecord;
  long number = 0;  // 0: the project as a whole (a record that is missing)
};

struct Finding {
  Severity severity = Severity::Error;
  Position position;
  std::string ssn;         // the station it concerns (4 characters), or empty
  std::string session;     // the occupation's session (1 character), or empty
  std::string date;        // the occupation's date (YYMMDD), or empty
  std::string receiver;    // the receiver it concerns (3 characters), or empty
  std::string_view check;  // the name of the check in the check table
  std::string text;        // what is wrong and what was found, one line
};

// "E", "W" or "N".
char severity_letter(Severity severity);
// "error", "warning" or "note".
std::string_view severity_name(Severity severity);
// "record 12" or "line 12".
std::string position_text(const Position& position);

// Errors first, then warnings, then notes; each in the order of the records.
void sort_findings(std::vector<Finding>& findings);

struct FindingCounts {
  int errors = 0;
  int warnings = 0;
  int notes = 0;
};
FindingCounts count_findings(const std::vector<Finding>& findings);
// "2 errors, 3 warnings, 1 note"; "no findings" when there are none.
std::string counts_text(const FindingCounts& counts);
