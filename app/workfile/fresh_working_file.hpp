#pragma once
// A new working file made beside "temp", which takes its place (and becomes tempf) only
// when it was filled whole; otherwise it is removed and the working file stays as it was.
#include <cstdio>
#include <string>

#include "workfile/working_file.hpp"

class FreshWorkingFile {
 public:
  // Makes the new file (empty, read and write) in the folder of `path`.
  explicit FreshWorkingFile(const char* path = WORKING_FILE_NAME);
  ~FreshWorkingFile();
  FreshWorkingFile(const FreshWorkingFile&) = delete;
  FreshWorkingFile& operator=(const FreshWorkingFile&) = delete;

  // The stream to fill; null when the file could not be made (error() says why).
  std::FILE* file() const { return file_; }
  const std::string& error() const { return error_; }

  // Renames the new file over `path` and makes it tempf (the old stream is closed). False,
  // with error() set, when the rename fails; the old working file then stays.
  bool replace_working_file();

 private:
  std::string path_;
  std::string scratch_;
  std::FILE* file_ = nullptr;
  std::string error_;
};
