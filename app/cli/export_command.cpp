/*
 * Exports one BFILE in a single pass. The arguments are settled first, then check_bfile reads the
 * file and hands each record to the collector, whose project is turned into text and written.
 * Output begins only after the whole input was read, so a failed read leaves an existing output
 * file as it was.
 */
#include "cli/export_command.hpp"

#include <cstdio>
#include <filesystem>

#include "cli/bfile_check.hpp"
#include "cli/exit_status.hpp"
#include "cli/export_formats.hpp"
#include "cli/finding_lines.hpp"
#include "cli/output_file.hpp"

int run_export_command(const ExportOptions& options) {
  // A given format wins over the output's extension.
  const auto format = options.format.empty() ? export_format_of_file(options.output)
                                             : export_format_named(options.format);
  if (!format) {
    std::fprintf(stderr,
                 "merido: %s: the format is not known from its name; give --format "
                 "(geojson, stations-csv, occupations-csv or kml)\n",
                 options.output.c_str());
    return EXIT_UNREADABLE;
  }
  // With an error code, equivalent() returns false instead of throwing when the output does not
  // exist yet.
  std::error_code same_error;
  if (options.output != "-" &&
      std::filesystem::equivalent(options.bfile, options.output, same_error)) {
    std::fprintf(stderr, "merido: %s: the export would write over the BFILE it reads\n",
                 options.output.c_str());
    return EXIT_UNREADABLE;
  }
  ExportCollector collector;
  const BfileCheck check = check_bfile(
      options.bfile, [&](std::string_view record, long) { collector.record(record); });
  if (!check.read) {
    std::fprintf(stderr, "merido: %s: cannot be read: %s\n", options.bfile.c_str(),
                 check.failure.c_str());
    return EXIT_UNREADABLE;
  }
  const ExportProject project = collector.finish();
  const std::string failure = write_whole_file(options.output, export_text(project, *format));
  if (!failure.empty()) {
    std::fprintf(stderr, "merido: %s\n", failure.c_str());
    return EXIT_UNREADABLE;
  }
  const FindingCounts counts = count_findings(check.findings);
  // Warnings are not listed, and errors go to standard error so that they don't mix with an export
  // written to standard output.
  for (const Finding& finding : check.findings) {
    if (finding.severity == Severity::Error)
      std::fprintf(stderr, "%s\n", finding_text_line(options.bfile, finding).c_str());
  }
  if (counts.errors > 0)
    std::fprintf(stderr, "%s: exported with %d %s; merido check %s says more\n",
                 options.bfile.c_str(), counts.errors, counts.errors == 1 ? "error" : "errors",
                 options.bfile.c_str());
  return counts.errors > 0 ? EXIT_FINDINGS : EXIT_CLEAN;
}
