#include "memfile/line_reader.hpp"

#include <algorithm>

namespace kit {

namespace {
constexpr int CR = 0x0D;
constexpr int LF = 0x0A;
constexpr int CTRL_Z = 0x1A;
constexpr int TAB = 0x09;
constexpr std::size_t TAB_STEP = 8;
}  // namespace

int LineReader::get() {
  int c = std::getc(fp_);
  if (c != EOF) ++pos_;
  return c;
}

void LineReader::unget(int c) {
  if (c == EOF) return;
  std::ungetc(c, fp_);
  --pos_;
}

bool LineReader::next(std::string& out, std::size_t limit) {
  out.clear();
  if (ended_) return false;
  int c = get();
  if (c == EOF || c == CTRL_Z) {
    ended_ = true;
    return false;
  }
  std::size_t column = 0;  // the line's length before any cut
  while (c != EOF && c != CTRL_Z && c != CR && c != LF) {
    std::size_t width = c == TAB ? TAB_STEP - column % TAB_STEP : 1;
    if (out.size() < limit) {
      if (c == TAB) out.append(std::min(width, limit - out.size()), ' ');
      else out.push_back(static_cast<char>(c));
    }
    column += width;
    c = get();
  }
  if (c == CR || c == LF) {
    int pair = c == CR ? LF : CR;
    int d = get();
    if (d != pair) unget(d);
  } else {
    ended_ = true;
  }
  return true;
}

}  // namespace kit
