#pragma once
// The lines of a BFILE, read in blocks of a fixed size and handed out where they stand.
// Of each line only its first 81 characters are kept (one more than a record, so that a
// longer line is known to be cut); the rest of a longer line is read and counted, never
// held, so a line of any length takes no more memory than the block.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "records/record.hpp"

enum class LineEnd { None, Lf, Cr };

class LineReader {
 public:
  static constexpr std::size_t BLOCK = 64 * 1024;
  static constexpr std::size_t KEPT = REC_LEN + 1;

  explicit LineReader(std::FILE* file);

  // Reads the next line; false at the end of the file, or on a read error, when nothing of
  // a line was read. A line ends at LF or CR LF, at a CR alone once the line holds a whole
  // record (a file of CR-only line ends), or at the end of the file (a last CR is then a
  // line end too). A CR alone inside a shorter line is a character of it.
  bool next() { return next_in_block() || next_across_blocks(); }

  // The line's first KEPT characters without its line end, valid until the next line.
  std::string_view text() const { return text_; }
  // Whether the line had more than KEPT characters.
  bool longer() const { return longer_; }
  LineEnd end() const { return end_; }
  // Whether the line is known to hold no NUL, CR or LF (false: not known either way).
  bool plain() const { return plain_; }

 private:
  bool next_in_block();
  bool next_across_blocks();
  bool refill();
  int get();
  int peek();
  void set_line(const char* start, std::size_t length, LineEnd end);

  std::FILE* file_;
  std::unique_ptr<char[]> block_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  bool at_end_ = false;  // the file gave its last bytes (or failed)
  std::string_view text_;
  bool longer_ = false;
  LineEnd end_ = LineEnd::None;
  bool plain_ = false;
  char spanning_[KEPT] = {};  // the kept characters of a line that crosses a block end
};

inline void LineReader::set_line(const char* start, std::size_t length, LineEnd end) {
  text_ = {start, std::min(length, KEPT)};
  longer_ = length > KEPT;
  end_ = end;
}

// The common case: the line's LF lies in the block, and so does the character after each
// of its CRs, so the whole line is decided where it stands.
inline bool LineReader::next_in_block() {
  const char* const start = block_.get() + position_;
  // A BFILE's own line: a whole record of plain characters and CR LF, decided in one look
  // at its characters (none of them a line character, so its LF is the one after the CR).
  plain_ = size_ - position_ >= REC_LEN + 2 && start[REC_LEN] == '\r' &&
           start[REC_LEN + 1] == '\n' && !holds_line_character({start, REC_LEN});
  if (plain_) {
    set_line(start, REC_LEN, LineEnd::Lf);
    position_ += REC_LEN + 2;
    return true;
  }
  const auto* lf = static_cast<const char*>(std::memchr(start, '\n', size_ - position_));
  if (lf == nullptr) return false;
  const auto before_lf = static_cast<std::size_t>(lf - start);
  const std::size_t length = before_lf > 0 && start[before_lf - 1] == '\r' ? before_lf - 1
                                                                           : before_lf;
  if (length > static_cast<std::size_t>(REC_LEN)) {
    const auto* cr = static_cast<const char*>(std::memchr(start + REC_LEN, '\r', length - REC_LEN));
    if (cr != nullptr) {
      const auto cut = static_cast<std::size_t>(cr - start);
      set_line(start, cut, LineEnd::Cr);
      position_ += cut + 1;
      return true;
    }
  }
  set_line(start, length, LineEnd::Lf);
  position_ += before_lf + 1;
  return true;
}
