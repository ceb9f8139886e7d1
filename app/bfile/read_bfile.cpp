#include "bfile/read_bfile.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <span>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "records/record.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"

namespace {

// Characters of a line kept: one more than a record, so that a longer line is known to be
// cut; the rest of a longer line is read and dropped, never held.
constexpr std::size_t KEPT = REC_LEN + 1;
constexpr std::size_t BLOCK = 64 * 1024;  // bytes of records written at a time

enum class LineEnd { None, Lf, Cr };

// One line of the file without its line end; false at the end of the file or on an error.
bool read_line(std::FILE* file, std::string& line, bool& longer, LineEnd& end) {
  line.clear();
  longer = false;
  end = LineEnd::None;
  int c;
  bool any = false;
  while ((c = std::getc(file)) != EOF) {
    any = true;
    if (c == '\n') {
      end = LineEnd::Lf;
      break;
    }
    if (c == '\r') {
      const int next = std::getc(file);
      if (next == '\n') {
        end = LineEnd::Lf;
        break;
      }
      if (next != EOF) std::ungetc(next, file);
      // A CR alone after a whole record ends the line (a file of CR-only line ends); inside
      // a shorter line it is a character of it, a blank in its record.
      if (line.size() >= REC_LEN || next == EOF) {
        end = next == EOF ? LineEnd::Lf : LineEnd::Cr;
        break;
      }
    }
    if (line.size() < KEPT) line.push_back(static_cast<char>(c));
    else longer = true;
  }
  return any;
}

// Records on their way into the working file, written in blocks of whole records.
class RecordWriter {
 public:
  explicit RecordWriter(std::FILE* file) : file_(file), block_(std::make_unique<char[]>(CAPACITY)) {}

  // Adds the line as Record::from_text makes it a record (blank-filled to 80, a NUL, CR or
  // LF a blank). False when a block could not be written; `written` counts the records
  // that were.
  bool put(std::string_view line) {
    char* const record = block_.get() + used_;
    const bool clean = !holds_line_character(line);
    std::memcpy(record, line.data(), line.size());
    std::memset(record + line.size(), ' ', REC_LEN - line.size());
    if (!clean) {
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
  static constexpr std::size_t CAPACITY = BLOCK / REC_LEN * REC_LEN;
  std::FILE* file_;
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
};

std::string_view without_trailing_blanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Whether the line is shaped as the closing line of the job code: six digits, "*", the
// code, "*" and nothing more, trailing blanks aside on the line and on the code.
bool is_closing_line(std::string_view line, const char* job_code) {
  line = without_trailing_blanks(line);
  if (line.size() < 8 || line[6] != '*' || line.back() != '*') return false;
  for (std::size_t i = 0; i < 6; ++i)
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  const std::string_view code = without_trailing_blanks(line.substr(7, line.size() - 8));
  return code == without_trailing_blanks({job_code, ::strnlen(job_code, 2)});
}

void take_header_fields(const char* line, bool first, NWPRJFRM& p, char (&century)[3]) {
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
  RecordWriter records(work);
  std::string line;
  bool longer = false;
  LineEnd end = LineEnd::None;
  bool first = true;
  bool have_header = false;
  bool closed = false;
  while (read_line(bfile, line, longer, end)) {
    if (end == LineEnd::Cr) ++result.cr_line_ends;
    const bool full_width = line.size() == REC_LEN && !longer;
    if (line.size() > REC_LEN || longer) {
      line.resize(REC_LEN);
      ++result.cut_lines;
    }
    // A NUL inside a line would end it early for the text tests; it is a blank in its record.
    for (char& c : line) if (c == '\0') c = ' ';
    if (first) {
      have_header = is_header_record(line);
      result.no_header = !have_header;
    }
    if (have_header ? is_closing_line(line, project.job_code) : line.size() < 8) {
      closed = true;
      break;
    }
    if (line.empty()) continue;
    if (line.size() < REC_LEN) ++result.short_lines;
    if (!records.put(line)) {
      result.write_failed = true;
      result.error = errno;
      break;
    }
    if (have_header || !first) take_header_fields(line.c_str(), first && have_header, project, century);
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
  if (!closed && !result.write_failed && !result.read_failed) result.no_closing_line = true;
  if (!result.write_failed && (!records.flush() || std::fflush(work) != 0 || std::ferror(work))) {
    result.error = errno;
    result.write_failed = true;
  }
  result.records = records.written;
  return result;
}
