/*
 * Checks the given files in turn, prints their findings and sums up the outcome as an exit status.
 * A file that cannot be read is reported and passed over, so the others are still checked.
 */
#include "cli/check_command.hpp"

#include <cstdio>

#include "cli/bfile_check.hpp"
#include "cli/exit_status.hpp"
#include "cli/finding_lines.hpp"

namespace {

// Strict mode changes just the exit status; the printed severity stays.
bool counts_as_error(const Finding& finding, bool strict) {
  return finding.severity == Severity::Error || (strict && finding.severity == Severity::Warning);
}

}  // namespace

int run_check_command(const CheckOptions& options) {
  bool unreadable = false;
  bool errors = false;
  for (const std::string& file : options.files) {
    const BfileCheck check = check_bfile(file);
    if (!check.read) {
      std::fprintf(stderr, "merido: %s: cannot be read: %s\n", file.c_str(), check.failure.c_str());
      unreadable = true;
      continue;
    }
    for (const Finding& finding : check.findings) {
      const std::string line = options.json ? finding_json_line(file, finding)
                                            : finding_text_line(file, finding);
      std::printf("%s\n", line.c_str());
      errors = errors || counts_as_error(finding, options.strict);
    }
    // Flushed before the summary, so that the two streams keep their order on a shared terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", file.c_str(),
                 counts_text(count_findings(check.findings)).c_str());
  }
  // Output is buffered, so a full disk or closed pipe may show just here.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "merido: the findings could not be written to standard output\n");
    return EXIT_UNREADABLE;
  }
  if (unreadable) return EXIT_UNREADABLE;
  return errors ? EXIT_FINDINGS : EXIT_CLEAN;
}
