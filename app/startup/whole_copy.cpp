/*
 * Copies an open stream into a scratch file from mkstemp, syncs it and renames it, so the target
 * name never shows a half-written file. After a failure the scratch file is unlinked and the saved
 * errno becomes the returned text.
 */
#include "startup/whole_copy.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Writes all `n` bytes; false (errno set) when a write fails.
bool write_all(int fd, const char* bytes, std::size_t n) {
  while (n > 0) {
    // write may take fewer bytes than asked; the loop goes on with the rest.
    const ssize_t put = ::write(fd, bytes, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

bool copy_bytes(int from, int to) {
  constexpr std::size_t BLOCK = 1 << 20;
  const auto block = std::make_unique_for_overwrite<char[]>(BLOCK);
  for (off_t at = 0;;) {
    // pread takes its own offset, so the descriptor's position stays as it was.
    const ssize_t got = ::pread(from, block.get(), BLOCK, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!write_all(to, block.get(), static_cast<std::size_t>(got))) return false;
    at += got;
  }
}

}  // namespace

std::string copy_whole(std::FILE* from, const std::string& to) {
  if (std::fflush(from) != 0) return std::strerror(errno);
  std::string scratch = "." + to + ".XXXXXX";
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) return std::strerror(errno);
  // umask can only be read by setting it. mkstemp makes the file 0600; with mask 022 it becomes
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  errno = 0;
  bool ok = copy_bytes(::fileno(from), fd) && ::fsync(fd) == 0;
  // Kept now, as close and unlink may change errno.
  int e = errno;
  if (::close(fd) != 0 && ok) ok = false, e = errno;
  if (ok && std::rename(scratch.c_str(), to.c_str()) != 0) ok = false, e = errno;
  if (ok) return "";
  ::unlink(scratch.c_str());
  return e != 0 ? std::strerror(e) : "write failed";
}
