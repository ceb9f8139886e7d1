#include "bfile/read_bfile.hpp"

#include <cstring>
#include <string>

#include "records/record.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"

namespace {

// One line of the file without its line end (LF, or CR LF); false at the end of the file.
bool read_line(std::FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::getc(file)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  if (c == EOF && line.empty()) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Whether columns 8-9 hold the first two characters of the job code, compared as texts
// (a line ends in NULs): while the job code is empty only a line too short to have
// column 8 matches.
bool is_closing_line(const std::string& line, const char* job_code) {
  const auto at = [&](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
  const char code[3] = {at(7), at(8), '\0'};
  return std::strncmp(code, job_code, 2) == 0;
}

void take_header_fields(const char* line, NWPRJFRM& p, char (&century)[3]) {
  const RecordSources sources{.project = &p};
  if (is_header_record(line)) {
    read_record(header_layout::TABLE, line, sources);
    substr(p.date_created, century, 0, 2);
  }
  if (is_record(line, "10")) read_record(title_layout::TABLE, line, sources);
  if (is_record(line, "12")) read_record(project_layout::TABLE, line, sources);
  if (is_record(line, "13")) read_record(datum_layout::TABLE, line, sources);
}

}  // namespace

BfileReadResult load_bfile(std::FILE* bfile, std::FILE* work, NWPRJFRM& project,
                           char (&century)[3]) {
  BfileReadResult result;
  std::string line;
  while (read_line(bfile, line)) {
    const bool full_width = line.size() == REC_LEN;
    if (line.size() > REC_LEN) {
      line.resize(REC_LEN);
      ++result.cut_lines;
    }
    // A NUL inside a line would end it early for the text tests; it is a blank in its record.
    for (char& c : line) if (c == '\0') c = ' ';
    if (is_closing_line(line, project.job_code)) break;
    if (line.empty()) continue;
    const Record record = Record::from_text(line);
    if (std::fwrite(record.c_str(), 1, REC_LEN, work) != REC_LEN) {
      result.write_failed = true;
      break;
    }
    ++result.records;
    take_header_fields(line.c_str(), project, century);
    // A line that fills all 80 columns leaves its line end to be read as an empty line,
    // which is the closing line of a file with no job code: a file without a header
    // record yields its first full line alone.
    if (full_width && project.job_code[0] == '\0') break;
  }
  if (std::fflush(work) != 0) result.write_failed = true;
  return result;
}
