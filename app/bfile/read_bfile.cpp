#include "bfile/read_bfile.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "records/record.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"

namespace {

constexpr std::size_t BLOCK = 64 * 1024;
constexpr std::size_t LINE_KEPT = REC_LEN;

// The lines of a file, read in blocks of BLOCK bytes. Of each line only its first 80
// characters are kept, with the length of the whole line, so a line of any length takes
// no more memory than a record.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file), block_(std::make_unique<char[]>(BLOCK)) {}

  // The next line without its line end (LF, or CR LF; a final line without LF loses a
  // trailing CR all the same); false at the end of the file or on a read error when
  // nothing of a line was read.
  bool next() {
    length_ = 0;
    kept_ = 0;
    in_block_ = nullptr;
    char last = '\0';
    for (;;) {
      if (position_ == size_ && !refill()) break;
      const char* from = block_.get() + position_;
      const std::size_t available = size_ - position_;
      const auto* line_end = static_cast<const char*>(std::memchr(from, '\n', available));
      const std::size_t n = line_end != nullptr ? static_cast<std::size_t>(line_end - from) : available;
      const std::size_t taken = std::min(n, LINE_KEPT - kept_);
      if (line_end != nullptr && length_ == 0) {
        in_block_ = from;  // the whole line lies in the block: no copy
      } else {
        std::memcpy(text_ + kept_, from, taken);
      }
      kept_ += taken;
      length_ += n;
      if (n > 0) last = from[n - 1];
      position_ += n;
      if (line_end != nullptr) {
        ++position_;
        strip_cr(last);
        return true;
      }
    }
    if (length_ == 0) return false;
    strip_cr(last);
    return true;
  }

  // The first 80 characters of the line (all of a shorter one), valid until the next line
  // is read.
  std::string_view line() const { return {in_block_ != nullptr ? in_block_ : text_, kept_}; }
  // The length of the whole line without its line end.
  std::size_t length() const { return length_; }

 private:
  bool refill() {
    position_ = 0;
    size_ = std::fread(block_.get(), 1, BLOCK, file_);
    return size_ > 0;
  }
  void strip_cr(char last) {
    if (length_ == 0 || last != '\r') return;
    --length_;
    kept_ = std::min(kept_, length_);
  }

  std::FILE* file_;
  std::unique_ptr<char[]> block_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  std::size_t length_ = 0;
  std::size_t kept_ = 0;
  const char* in_block_ = nullptr;  // where the line stands when it lies in the block
  char text_[LINE_KEPT] = {};       // the line's first characters otherwise
};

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

// Whether columns 8-9 hold the first two characters of the job code, compared as texts
// (a line ends in NULs): while the job code is empty only a line too short to have
// column 8 matches.
bool is_closing_line(std::string_view line, const char* job_code) {
  const auto at = [&](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
  const char code[2] = {at(7), at(8)};
  for (int i = 0; i < 2; ++i) {  // as strncmp of the two texts
    if (code[i] != job_code[i]) return false;
    if (code[i] == '\0') return true;
  }
  return true;
}

void take_header_fields(std::string_view line, NWPRJFRM& p, char (&century)[3]) {
  const RecordSources sources{.project = &p};
  if (is_header_record(line)) {
    read_record(header_layout::TABLE, line, sources);
    substr(p.date_created, century, 0, 2);
  }
  if (line.size() < 8 || line[7] != '1') return;  // no "*10*", "*12*" or "*13*"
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
  bool written = true;
  while (lines.next()) {
    const bool full_width = lines.length() == LINE_KEPT;
    if (lines.length() > LINE_KEPT) ++result.cut_lines;
    std::string_view line = lines.line();
    // A NUL inside a line would end it early for the text tests; it is a blank in its record.
    char blanked[REC_BUF];
    if (holds_line_character(line)) {
      std::replace_copy(line.begin(), line.end(), blanked, '\0', ' ');
      line = {blanked, line.size()};
    }
    if (is_closing_line(line, project.job_code)) break;
    if (line.empty()) continue;
    if (!records.put(line)) {
      written = false;
      break;
    }
    take_header_fields(line, project, century);
    // A line that fills all 80 columns leaves its line end to be read as an empty line,
    // which is the closing line of a file with no job code: a file without a header
    // record yields its first full line alone.
    if (full_width && project.job_code[0] == '\0') break;
  }
  if (!written || !records.flush() || std::fflush(work) != 0) result.write_failed = true;
  result.records = records.written;
  return result;
}
