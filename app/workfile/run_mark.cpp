/*
 * Keeps a small file in the current folder that holds the process id while a run is under way. At
 * start-up, run_mark_found and run_mark_process must be asked before mark_run_started, which
 * overwrites the mark.
 */
#include "workfile/run_mark.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool run_mark_found() {
  struct stat st {};
  // Any error but a missing file counts as found, and lstat also finds a symbolic link that leads
  // nowhere.
  return ::lstat(RUN_MARK_NAME, &st) == 0 || errno != ENOENT;
}

std::string mark_run_started() {
  if (::faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) != 0)
    return std::string("the folder is not writable (") + std::strerror(errno) + ")";
  const int fd = ::open(RUN_MARK_NAME,
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return std::strerror(errno);
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Cleared because a short write sets no errno; 0 then selects the fixed message below.
  errno = 0;
  const bool written = ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
  int e = errno;
  if (::close(fd) != 0 && written) e = errno;
  else if (written) return "";
  return e != 0 ? std::strerror(e) : "it could not be written whole";
}

void mark_run_ended() { std::remove(RUN_MARK_NAME); }

long run_mark_process() {
  const int fd = ::open(RUN_MARK_NAME, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return 0;
  char text[32] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return pid > 0 && (*end == '\n' || *end == '\0') ? pid : 0;
}
