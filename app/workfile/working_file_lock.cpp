#include "workfile/working_file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The descriptor whose open file holds the lock; -1 while none is held.
int lock_fd = -1;

bool same_file(int fd, const char* path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path, &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// The working file for its lock. One this run may not write is locked all the same (a lock
// needs only a descriptor), so that what it holds can still be kept; the run then ends when
// the file cannot be emptied.
int open_to_lock(const char* path) {
  constexpr int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  const int fd = ::open(path, O_RDWR | O_CREAT | flags, 0666);
  if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
  const int e = errno;
  const int read_only = ::open(path, O_RDONLY | flags);
  if (read_only < 0) errno = e;
  return read_only;
}

}  // namespace

WorkingFileLock lock_working_file(const char* path) {
  unlock_working_file();
  // A run that replaces its working file between the open and the lock leaves this one
  // holding an old file no longer named `path`: then the file now named so is tried.
  for (int tries = 0; tries < 100; ++tries) {
    const int fd = open_to_lock(path);
    if (fd < 0) return {WorkingFileLock::Outcome::Failed, std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int e = errno;
      ::close(fd);
      if (e == EWOULDBLOCK) return {WorkingFileLock::Outcome::HeldByAnother, {}};
      return {WorkingFileLock::Outcome::Failed, std::strerror(e)};
    }
    if (same_file(fd, path)) {
      lock_fd = fd;
      return {WorkingFileLock::Outcome::Held, {}};
    }
    ::close(fd);
  }
  return {WorkingFileLock::Outcome::Failed, "it is replaced again and again"};
}

void unlock_working_file() {
  if (lock_fd >= 0) ::close(lock_fd);
  lock_fd = -1;
}

LockHandover::LockHandover(int fd) {
  if (lock_fd < 0) return;
  next_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (next_ < 0 || ::flock(next_, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno;
    if (next_ >= 0) ::close(next_);
    next_ = -1;
  }
}

LockHandover::~LockHandover() {
  if (next_ >= 0) ::close(next_);
}

void LockHandover::complete() {
  if (next_ < 0) return;
  ::close(lock_fd);
  lock_fd = next_;
  next_ = -1;
}
