#pragma once
// A scratch file for tests: an anonymous binary read-write stream with given contents.
#include <cstdio>
#include <string>
#include <string_view>

namespace kit_testing {

class TempFile {
 public:
  // get() is null when no temporary file could be made or `bytes` not written.
  explicit TempFile(std::string_view bytes = {});
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::FILE* get() const { return file_; }
  // The whole contents, read from the start.
  std::string contents() const;

 private:
  std::FILE* file_;
};

}  // namespace kit_testing
