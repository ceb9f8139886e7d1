/*
 * Reads lines with getline into one reused buffer, so a line's text lasts until the next call.
 */
#include "cli/bfile_lines.hpp"

#include <sys/types.h>

#include <cerrno>
#include <cstdlib>

RawLines::~RawLines() { std::free(buffer_); }

bool RawLines::next() {
  // Cleared so that a failed read does not report an older error.
  errno = 0;
  const ssize_t length = ::getline(&buffer_, &capacity_, file_);
  if (length < 0) {
    if (std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
    return false;
  }
  auto size = static_cast<std::size_t>(length);
  line_.lf = size > 0 && buffer_[size - 1] == '\n';
  if (line_.lf) --size;
  line_.crlf = line_.lf && size > 0 && buffer_[size - 1] == '\r';
  if (line_.crlf) --size;
  line_.text = {buffer_, size};
  ++line_.number;
  return true;
}
