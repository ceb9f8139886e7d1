/*
 * Four checks over the header facts gathered during the pass, each of them reporting on the
 * project as a whole. A place of 0 in `header.at` means that the record was not met, and its
 * indexes run as in HEADER_NAMES.
 */
#include "check/header_checks.hpp"

#include "check/record_values.hpp"

namespace {
constexpr const char* HEADER_NAMES[4] = {"header record", "\"*10*\" record", "\"*12*\" record",
                                         "\"*13*\" record"};
}  // namespace

void check_header_records_first(const CheckContext& context, Report& report) {
  const HeaderFacts& header = context.facts.header;
  for (int i = 0; i < 4; ++i) {
    const long at = header.at[static_cast<std::size_t>(i)];
    // Index 2, the "*12*" record, belongs at place 3; met at 5, it is told as standing there.
    if (at == i + 1) continue;
    if (at == 0) {
      report.project(0, std::string("the ") + HEADER_NAMES[i] + " is missing");
    } else {
      report.project(at, std::string("the ") + HEADER_NAMES[i] + " stands at " + report.where(at) +
                             ", not " + report.where(i + 1));
    }
  }
}

void check_project_dates_order(const CheckContext& context, Report& report) {
  const HeaderFacts& header = context.facts.header;
  const auto& start = header.first_day;
  const auto& end = header.last_day;
  // The dates are compared only when both were read; equal days pass.
  if (start && end && *start > *end) {
    report.project(header.at[2], "the project starts " + header.start_date + ", after its end " +
                                     header.end_date);
  }
}

void check_job_code_blank(const CheckContext& context, Report& report) {
  const HeaderFacts& header = context.facts.header;
  // Without a header record the field was never filled, and check_header_records_first tells of
  // that.
  if (header.at[0] != 0 && is_blank(header.job_code))
    report.project(header.at[0], "the job code is blank");
}

void check_agency_abbreviation_blank(const CheckContext& context, Report& report) {
  const HeaderFacts& header = context.facts.header;
  if (header.at[0] != 0 && is_blank(header.agency_abbreviation))
    report.project(header.at[0], "the agency abbreviation is blank");
}
