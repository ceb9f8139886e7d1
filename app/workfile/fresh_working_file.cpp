/*
 * Creates a scratch file next to the working file, lets the caller fill it and then swaps it in by
 * a rename. Until that rename succeeds the old file and tempf are untouched, and the destructor
 * closes and deletes the scratch file.
 */
#include "workfile/fresh_working_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "workfile/open_working_file.hpp"
#include "workfile/working_file_change.hpp"
#include "workfile/working_file_lock.hpp"

FreshWorkingFile::FreshWorkingFile(const char* path) : path_(path) {
  const std::filesystem::path target(path_);
  // Built step by step: GCC 12 warns wrongly (-Wrestrict) about a chain of + here at -O2.
  std::string name = ".";
  name += target.filename().string();
  name += ".XXXXXX";
  // The same folder as the target, because rename cannot move a file to another file system.
  std::string pattern = (target.parent_path() / name).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error_ = std::strerror(errno);
    return;
  }
  // Set only once the file exists, so the destructor never unlinks a name that was not made.
  scratch_ = pattern;
  // The working file's usual mode (mkstemp makes it readable by its owner alone).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  file_ = ::fdopen(fd, "w+b");
  if (file_ == nullptr) {
    error_ = std::strerror(errno);
    ::close(fd);
  }
}

FreshWorkingFile::~FreshWorkingFile() {
  if (file_ != nullptr) std::fclose(file_);
  if (!scratch_.empty()) ::unlink(scratch_.c_str());
}

bool FreshWorkingFile::replace_working_file() {
  if (file_ == nullptr) return false;
  // Flushed before the rename, so that a full disk shows while the old file still stands.
  if (std::fflush(file_) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  LockHandover lock(::fileno(file_));
  if (!lock.ok()) {
    error_ = std::string("cannot lock it: ") + std::strerror(lock.error());
    return false;
  }
  if (std::rename(scratch_.c_str(), path_.c_str()) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  lock.complete();
  // The scratch name no longer exists; with file_ cleared below as well, the destructor has
  // nothing left to close or delete.
  scratch_.clear();
  if (tempf != nullptr) std::fclose(tempf);
  tempf = file_;
  file_ = nullptr;
  bind_working_file(tempf, path_);
  return true;
}
