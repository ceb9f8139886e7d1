#pragma once
// The BFILE of a project's records, as the program writes it: numbered lines, CR LF, the
// closing line with the job code.
#include <string>
#include <vector>

#include "bfile/numbered_lines.hpp"
#include "records/record.hpp"

namespace cli_test {

inline std::string bfile_text(const std::vector<Record>& records, const char* job_code) {
  std::string text;
  long sequence = 10;
  for (const Record& record : records) {
    text += *bfile_line(sequence, record);
    sequence += 10;
  }
  return text + *bfile_closing_line(sequence, job_code);
}

}  // namespace cli_test
