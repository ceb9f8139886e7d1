#include "bfile/read_bfile.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "bfile/line_reader.hpp"
#include "bfile/write_bfile.hpp"
#include "records/record.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"

namespace {

// Records written at a time: 4096 records are 320 KiB, a whole number of 4 KiB pages, so
// that the blocks from the start of the working file go out in writes of whole pages, and
// few of them (the system takes large writes into its page cache far more cheaply).
constexpr std::size_t RECORDS_PER_BLOCK = 4096;

// Records on their way into the working file, written in blocks of whole records.
class RecordWriter {
 public:
  explicit RecordWriter(std::FILE* file)
      : file_(file), block_(std::make_unique_for_overwrite<char[]>(CAPACITY)) {}

  // Adds the line as Record::from_text makes it a record (blank-filled to 80, a NUL, CR or
  // LF a blank); `plain` tells that the line holds none of them. False when a block could
  // not be written; `written` counts the records that were.
  bool put(std::string_view line, bool plain) {
    char* const record = block_.get() + used_;
    if (line.size() == REC_LEN) {
      std::memcpy(record, line.data(), REC_LEN);  // of a known size: a few moves
    } else {
      std::memcpy(record, line.data(), line.size());
      std::memset(record + line.size(), ' ', REC_LEN - line.size());
    }
    if (!plain) {
      for (char& c : std::span(record, line.size())) {
        if (c == '\0' || c == '\r' || c == '\n') c = ' ';
      }
    }
    used_ += REC_LEN;
    return used_ < CAPACITY || flush();
  }
  bool flush() {
    const std::size_t n = used_;
    used_ = 0;
    if (n > 0 && std::fwrite(block_.get(), 1, n, file_) != n) return false;
    written += static_cast<long>(n / REC_LEN);
    return true;
  }

  long written = 0;

 private:
  static constexpr std::size_t CAPACITY = RECORDS_PER_BLOCK * REC_LEN;
  std::FILE* file_;
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
};

std::string_view without_trailing_blanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The job code as the closing line holds it: its first two characters, without trailing
// blanks.
std::string_view closing_code(const char (&job_code)[3]) {
  return without_trailing_blanks({job_code, ::strnlen(job_code, 2)});
}

// Whether the line is shaped as the closing line of the code: six digits, "*", the code,
// "*" and nothing more, trailing blanks aside. Read forwards (digits, "*", the code,
// blanks, "*", blanks to the end), so that a record fails at its first character that
// cannot belong to a closing line.
bool is_closing_line(std::string_view line, std::string_view code) {
  const std::size_t after_code = 7 + code.size();
  if (line.size() <= after_code || line[6] != '*') return false;
  for (std::size_t i = 0; i < code.size(); ++i)
    if (line[7 + i] != code[i]) return false;
  for (std::size_t i = 0; i < 6; ++i)
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  const std::size_t star = line.find_first_not_of(' ', after_code);
  return star != std::string_view::npos && line[star] == '*' &&
         line.find_first_not_of(' ', star + 1) == std::string_view::npos;
}

void take_header_fields(std::string_view line, bool first, NWPRJFRM& p, char (&century)[3]) {
  if (!first && (line.size() < 8 || line[7] != '1')) return;  // no "*10*", "*12*" or "*13*"
  const RecordSources sources{.project = &p};
  if (first) {
    read_record(header_layout::TABLE, line, sources);
    substr(p.date_created, century, 0, 2);
    return;
  }
  if (is_record(line, "10")) read_record(title_layout::TABLE, line, sources);
  if (is_record(line, "12")) read_record(project_layout::TABLE, line, sources);
  if (is_record(line, "13")) read_record(datum_layout::TABLE, line, sources);
}

}  // namespace

BfileReadResult load_bfile(std::FILE* bfile, std::FILE* work, NWPRJFRM& project,
                           char (&century)[3]) {
  BfileReadResult result;
  LineReader lines(bfile);
  RecordWriter records(work);
  bool first = true;
  bool have_header = false;
  bool closed = false;
  long taken = 0;
  char blanked[LineReader::KEPT];
  std::string_view code = closing_code(project.job_code);
  while (lines.next()) {
    if (lines.end() == LineEnd::Cr) ++result.cr_line_ends;
    std::string_view line = lines.text();
    const bool full_width = line.size() == REC_LEN && !lines.longer();
    if (line.size() > REC_LEN || lines.longer()) {
      line = line.substr(0, REC_LEN);
      ++result.cut_lines;
    }
    // A NUL inside a line would end it early for the text tests; it is a blank in its record.
    const bool plain = !holds_line_character(line);
    if (!plain && std::memchr(line.data(), '\0', line.size()) != nullptr) {
      std::replace_copy(line.begin(), line.end(), blanked, '\0', ' ');
      line = {blanked, line.size()};
    }
    if (first) {
      have_header = is_header_record(line);
      result.no_header = !have_header;
    }
    if (have_header ? is_closing_line(line, code) : line.size() < 8) {
      closed = true;
      break;
    }
    if (line.empty()) continue;
    if (line.size() < REC_LEN) ++result.short_lines;
    // A working file of more records could never be written back.
    if (++taken > BFILE_MAX_RECORDS) {
      result.too_many = true;
      break;
    }
    if (!records.put(line, plain)) {
      result.write_failed = true;
      result.error = errno;
      break;
    }
    if (have_header || !first) take_header_fields(line, first && have_header, project, century);
    if (first) code = closing_code(project.job_code);  // the header record sets the job code
    first = false;
    // A line that fills all 80 columns leaves its line end to be read as an empty line,
    // which is the closing line of a file with no job code: a file without a header
    // record yields its first full line alone.
    if (!have_header && full_width) {
      closed = true;
      break;
    }
  }
  if (std::ferror(bfile)) {
    result.read_failed = true;
    result.error = errno;
  }
  if (!closed && !result.write_failed && !result.read_failed && !result.too_many)
    result.no_closing_line = true;
  if (!result.write_failed && (!records.flush() || std::fflush(work) != 0 || std::ferror(work))) {
    result.error = errno;
    result.write_failed = true;
  }
  result.records = records.written;
  return result;
}
