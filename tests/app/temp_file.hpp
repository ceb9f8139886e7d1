#pragma once
// A scratch file for tests: an anonymous binary read-write stream with given contents.
#include <cstdio>
#include <string>
#include <string_view>

class TempFile {
 public:
  explicit TempFile(std::string_view bytes = {}) : file_(std::tmpfile()) {
    if (file_ != nullptr) {
      if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file_);
      std::fflush(file_);
      std::rewind(file_);
    }
  }
  ~TempFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::FILE* get() const { return file_; }

  // The whole contents, read from the start.
  std::string contents() const {
    std::string bytes;
    std::fflush(file_);
    std::rewind(file_);
    char chunk[256];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file_)) > 0) bytes.append(chunk, n);
    return bytes;
  }

 private:
  std::FILE* file_;
};
