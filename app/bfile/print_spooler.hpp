#pragma once
// The printer of this system: the print spooler `lp` (Debian's package cups-client), fed
// the lines on its standard input.
#include <chrono>
#include <cstdio>
#include <string>

struct PrintResult {
  bool ok = false;
  std::string error;  // when not ok: why, at most 79 characters
};

// How long `lp` may take to take the lines and end before it is stopped.
inline constexpr std::chrono::milliseconds PRINT_TIME_LIMIT{5000};

// Starts `lp` (found through PATH, no shell, no arguments) and writes every record of
// `work`, from its start, as one line to it. Succeeds when every line was taken and the
// spooler ended with status 0 within `limit`. A spooler still running after `limit` is
// stopped. What the spooler writes is kept from the screen; when it fails, its first line of
// error text is the reason given.
PrintResult print_records(std::FILE* work, std::chrono::milliseconds limit = PRINT_TIME_LIMIT);
