#pragma once
// Reads the lines of a text file opened for binary reading, the way memory files take
// them: CR, LF, CR LF and LF CR end a line (CR CR and LF LF are two line ends); Ctrl-Z or
// the physical end ends the text, and a last line without a line end still counts; a tab
// becomes blanks up to the next multiple of 8 columns.
#include <cstdio>
#include <string>

namespace kit {

class LineReader {
 public:
  // Reads from the stream's current position, which is `start` bytes into the file.
  explicit LineReader(std::FILE* fp, long start = 0) : fp_(fp), pos_(start) {}

  // The next line in `out`, keeping at most `limit` characters of it (the rest of the
  // line is dropped). False at the end of the text.
  bool next(std::string& out, std::size_t limit);

  // Byte offset of the first byte not yet taken.
  long pos() const { return pos_; }
  bool failed() const { return std::ferror(fp_) != 0; }

 private:
  int get();
  void unget(int c);

  std::FILE* fp_;
  long pos_;
  bool ended_ = false;
};

}  // namespace kit
