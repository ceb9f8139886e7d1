#pragma once
// The lines of a file read as they stand, each with the line end it had, so that a check
// can tell CR LF from LF alone and a missing last line end.
#include <cstdio>
#include <string_view>

struct RawLine {
  std::string_view text;  // without its line end
  long number = 0;        // from 1
  bool crlf = false;      // ended by CR LF
  bool lf = false;        // ended by LF (CR LF too); false for a last line without an end
};

class RawLines {
 public:
  explicit RawLines(std::FILE* file) : file_(file) {}
  ~RawLines();
  RawLines(const RawLines&) = delete;
  RawLines& operator=(const RawLines&) = delete;

  // The next line; false at the end of the file or when reading failed (see error()).
  bool next();
  const RawLine& line() const { return line_; }
  // errno of a failed read; 0 when the file was read to its end.
  int error() const { return error_; }

 private:
  std::FILE* file_;
  char* buffer_ = nullptr;
  std::size_t capacity_ = 0;
  RawLine line_;
  int error_ = 0;
};
