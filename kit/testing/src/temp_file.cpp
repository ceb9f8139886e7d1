/*
 * Wraps a tmpfile stream, which the system deletes once it is closed, and fills it with the given
 * bytes.
 */
#include "kit_testing/temp_file.hpp"

namespace kit_testing {

TempFile::TempFile(std::string_view bytes) : file_(std::tmpfile()) {
  if (file_ == nullptr) return;
  // The flush brings out write errors that buffering would otherwise hide until later.
  const bool written = (bytes.empty() ||
                        std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) &&
                       std::fflush(file_) == 0;
  if (!written) {
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  std::rewind(file_);
}

TempFile::~TempFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::string TempFile::contents() const {
  std::string bytes;
  if (file_ == nullptr) return bytes;
  // Flushing comes before reading so that pending writes are included; the position is left at the
  // end.
  std::fflush(file_);
  std::rewind(file_);
  char chunk[256];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file_)) > 0) bytes.append(chunk, n);
  return bytes;
}

}  // namespace kit_testing
