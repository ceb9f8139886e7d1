/*
 * Puts findings in report order, counts them by severity and supplies the words for severities,
 * positions and totals.
 */
#include "check/finding.hpp"

#include <algorithm>

char severity_letter(Severity severity) {
  switch (severity) {
    case Severity::Error: return 'E';
    case Severity::Warning: return 'W';
    case Severity::Note: return 'N';
  }
  // Reached only by a value outside the three enumerators.
  return '?';
}

std::string_view severity_name(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
  }
  return "?";
}

std::string position_text(const Position& position) {
  return (position.kind == PositionKind::BfileLine ? "line " : "record ") +
         std::to_string(position.number);
}

// Relies on Error, Warning, Note being declared in that order. Number 0, the project as a whole,
// comes first within its severity, and findings at one position keep the order in which they were
// added. The position's kind is not compared, so one list should hold a single kind.
void sort_findings(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.severity != b.severity) return a.severity < b.severity;
    return a.position.number < b.position.number;
  });
}

FindingCounts count_findings(const std::vector<Finding>& findings) {
  FindingCounts counts;
  for (const Finding& finding : findings) {
    switch (finding.severity) {
      case Severity::Error: ++counts.errors; break;
      case Severity::Warning: ++counts.warnings; break;
      case Severity::Note: ++counts.notes; break;
    }
  }
  return counts;
}

namespace {
std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

std::string counts_text(const FindingCounts& counts) {
  if (counts.errors == 0 && counts.warnings == 0 && counts.notes == 0) return "no findings";
  // Once one count is not zero all three are shown, as in "2 errors, 0 warnings, 1 note".
  return counted(counts.errors, "error", "errors") + ", " +
         counted(counts.warnings, "warning", "warnings") + ", " +
         counted(counts.notes, "note", "notes");
}
