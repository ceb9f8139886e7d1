#include "bfile/numbered_lines.hpp"

#include <cstdio>

#include "records/record_text.hpp"

namespace {
bool fits(long sequence) { return sequence >= 0 && sequence <= BFILE_MAX_SEQUENCE; }
}  // namespace

std::optional<std::string> bfile_line(long sequence, const Record& record) {
  if (!fits(sequence)) return std::nullopt;
  char line[2 * REC_BUF];
  std::snprintf(line, sizeof line, "%06ld%s\r\n", sequence, record.c_str() + 6);
  return std::string(line);
}

std::optional<std::string> bfile_closing_line(long sequence, const char* job_code) {
  if (!fits(sequence)) return std::nullopt;
  char line[32];
  std::snprintf(line, sizeof line, "%06ld*%s*\r\n", sequence, field_text(job_code, 2).c_str());
  return std::string(line);
}
