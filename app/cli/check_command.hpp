#pragma once
// `merido check FILE...`: each BFILE's findings on standard output, sorted by line, and a
// summary line per file on standard error.
#include <string>
#include <vector>

struct CheckOptions {
  std::vector<std::string> files;
  bool strict = false;  // warnings count as errors
  bool json = false;    // JSON lines instead of text lines
};

// The exit status: EXIT_CLEAN, EXIT_FINDINGS or EXIT_UNREADABLE (which wins).
int run_check_command(const CheckOptions& options);
