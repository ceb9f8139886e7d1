#pragma once
// The floors: the plain system calls that move the same bytes as an operation, with no
// work of the program's own between them.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace bench {

// Reads `n` bytes at `offset` of `fd` into `buffer` in one pread (more only if the system
// gives fewer bytes at a time).
inline bool read_fully(int fd, off_t offset, char* buffer, std::size_t n) {
  while (n > 0) {
    const ssize_t got = ::pread(fd, buffer, n, offset);
    if (got <= 0) return false;
    buffer += got, offset += got, n -= static_cast<std::size_t>(got);
  }
  return true;
}

inline bool write_fully(int fd, off_t offset, const char* buffer, std::size_t n) {
  while (n > 0) {
    const ssize_t put = ::pwrite(fd, buffer, n, offset);
    if (put <= 0) return false;
    buffer += put, offset += put, n -= static_cast<std::size_t>(put);
  }
  return true;
}

// One sequential read of the whole file of `fd` from its start, through a 128 KiB buffer
// (pread after pread, as cat reads); `touched` takes a byte of each block, so that the
// reads are used. False when a read fails.
inline bool read_through(int fd, long& touched) {
  static std::vector<char> buffer(128 * 1024);
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), offset);
    if (got < 0) return false;
    if (got == 0) return true;
    touched += buffer[0];
    offset += got;
  }
}

// cat: the file at `from` copied into `to` (created or emptied) through a 128 KiB buffer,
// as coreutils cat copies; with `sync`, the copy is flushed to the disk before it is closed.
inline bool cat(const char* from, const char* to, bool sync) {
  static std::vector<char> buffer(128 * 1024);
  const int in = ::open(from, O_RDONLY);
  if (in < 0) return false;
  const int out = ::open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = out >= 0;
  while (ok) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t put = 0; ok && put < n;) {
      const ssize_t w = ::write(out, buffer.data() + put, static_cast<std::size_t>(n - put));
      ok = w > 0;
      put += w;
    }
  }
  if (ok && sync) ok = ::fsync(out) == 0;
  if (out >= 0 && ::close(out) != 0) ok = false;
  ::close(in);
  return ok;
}

}  // namespace bench
