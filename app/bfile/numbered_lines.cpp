#include "bfile/numbered_lines.hpp"

#include <cstdio>
#include <cstring>

#include "records/record_text.hpp"

namespace {
bool fits(long sequence) { return sequence >= 0 && sequence <= BFILE_MAX_SEQUENCE; }

// The job code as the closing line carries it: at most its two columns, without trailing
// blanks (a header record holding "R " closes with "*R*").
std::string job_text(const char* job_code) {
  std::string code = field_text(job_code, 2);
  while (!code.empty() && code.back() == ' ') code.pop_back();
  return code;
}
}  // namespace

bool put_bfile_line(long sequence, const Record& record, char* line) {
  if (!fits(sequence)) return false;
  for (int column = 5; column >= 0; --column, sequence /= 10) {
    line[column] = static_cast<char>('0' + sequence % 10);
  }
  std::memcpy(line + 6, record.c_str() + 6, REC_LEN - 6);
  line[REC_LEN] = '\r';
  line[REC_LEN + 1] = '\n';
  return true;
}

std::optional<std::string> bfile_line(long sequence, const Record& record) {
  char line[BFILE_LINE_LEN];
  if (!put_bfile_line(sequence, record, line)) return std::nullopt;
  return std::string(line, sizeof line);
}

std::optional<std::string> bfile_closing_line(long sequence, const char* job_code) {
  if (!fits(sequence)) return std::nullopt;
  char line[32];
  std::snprintf(line, sizeof line, "%06ld*%s*\r\n", sequence, job_text(job_code).c_str());
  return std::string(line);
}
