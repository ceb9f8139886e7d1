#pragma once
// The read calls an operation makes (read, pread and their kin), as the system counts them
// for the process: syscr in /proc/self/io.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace bench {

// The read calls made so far, the one that tells them included or not (the same either
// way); -1 where the system does not tell.
inline long read_calls() {
  const int fd = ::open("/proc/self/io", O_RDONLY);
  if (fd < 0) return -1;
  char text[512];
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return -1;
  text[n] = '\0';
  const char* at = std::strstr(text, "syscr: ");
  return at == nullptr ? -1 : std::atol(at + 7);
}

// The read calls `step` makes; -1 where they cannot be counted or the step failed.
template <class Step>
long reads_made(Step step) {
  const long idle_before = read_calls();
  const long idle_after = read_calls();  // what counting itself adds
  const long before = read_calls();
  const bool ok = step();
  const long after = read_calls();
  if (!ok || idle_before < 0 || idle_after < 0 || before < 0 || after < 0) return -1;
  return (after - before) - (idle_after - idle_before);
}

}  // namespace bench
