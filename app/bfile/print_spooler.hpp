#pragma once
// The printer of this system: the print spooler `lp`, fed the lines on its standard input.
#include <cstdio>
#include <string>

struct PrintResult {
  bool ok = false;
  std::string error;  // when not ok: why, at most 79 characters
};

// Starts `lp` (found through PATH, no shell, no arguments) and writes every record of
// `work`, from its start, as one line to it. Succeeds when every line was taken and the
// spooler ended with status 0. The spooler's own output is discarded so that it cannot
// disturb the screen.
PrintResult print_records(std::FILE* work);
