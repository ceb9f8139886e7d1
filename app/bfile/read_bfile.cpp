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

// A line of a file without a header record that is shaped as a closing line: kept until
// the next line shows whether it was the last.
struct HeldLine {
  char bytes[LineReader::KEPT];
  std::size_t size = 0;
  bool holding = false;

  void keep(std::string_view line) {
    size = std::min(line.size(), sizeof bytes);
    std::memcpy(bytes, line.data(), size);
    holding = true;
  }
  std::string_view text() const { return {bytes, size}; }
};

// Whether the line is shaped as the closing line of some job code of at most two
// characters (the code of a file whose header record is missing is not known).
bool is_closing_line_of_some_code(std::string_view line) {
  if (line.size() < 8 || line[6] != '*') return false;
  const std::size_t star = line.find('*', 7);
  if (star == std::string_view::npos || star > 9) return false;
  return is_closing_line(line, without_trailing_blanks(line.substr(7, star - 7)));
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
  HeldLine held;
  std::string_view code = closing_code(project.job_code);
  const auto copy = [&](std::string_view line, bool plain) {
    if (line.size() < REC_LEN) ++result.short_lines;
    // A working file of more records could never be written back.
    if (++taken > BFILE_MAX_RECORDS) {
      result.too_many = true;
      return false;
    }
    if (!records.put(line, plain)) {
      result.write_failed = true;
      result.error = errno;
      return false;
    }
    if (have_header || !first) take_header_fields(line, first && have_header, project, century);
    if (first) code = closing_code(project.job_code);  // the header record sets the job code
    first = false;
    return true;
  };
  while (lines.next()) {
    if (lines.end() == LineEnd::Cr) ++result.cr_line_ends;
    std::string_view line = lines.text();
    if (line.size() > REC_LEN || lines.longer()) {
      line = line.substr(0, REC_LEN);
      ++result.cut_lines;
    }
    // A NUL inside a line would end it early for the text tests; it is a blank in its record.
    bool plain = lines.plain() || !holds_line_character(line);
    if (!plain) {
      const auto nuls = std::count(line.begin(), line.end(), '\0');
      if (nuls > 0) {
        result.nul_bytes += nuls;
        std::replace_copy(line.begin(), line.end(), blanked, '\0', ' ');
        line = {blanked, line.size()};
        plain = !holds_line_character(line);
      }
    }
    if (first) {
      have_header = is_header_record(line);
      result.no_header = !have_header;
    }
    if (have_header && is_closing_line(line, code)) {
      closed = true;
      break;
    }
    if (line.empty()) continue;
    if (!have_header) {
      // Without a job code the closing line is known only as the last line of the file.
      if (held.holding && !copy(held.text(), !holds_line_character(held.text()))) break;
      held.holding = false;
      if (is_closing_line_of_some_code(line)) {
        held.keep(line);
        continue;
      }
    }
    if (!copy(line, plain)) break;
  }
  if (held.holding) closed = true;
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
