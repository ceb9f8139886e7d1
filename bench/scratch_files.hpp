#pragma once
// A scratch working file of many records on disk, in a folder of its own, for the
// benchmarks.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kit_testing/scratch_dir.hpp"
#include "records/record.hpp"

namespace bench {

// The records of a scratch working file: the header record of job code AB, three more
// header records, then stations numbered in columns 11-14.
inline Record scratch_record(int i) {
  if (i == 0) return Record::from_text("      *AB*GEOMVECTNGS   NATIONAL GEODETIC SURVEY");
  const std::string key = std::to_string(10000 + i % 10000).substr(1);
  return Record::from_text((i < 4 ? "      *12*" : "      *80*") + key + " STATION");
}

// A working file of `count` records on disk, open as a read-write stream.
class ScratchWorkingFile {
 public:
  explicit ScratchWorkingFile(int count)
      : path_(folder_.file("temp")), file_(std::fopen(path_.c_str(), "w+b")) {
    if (file_ == nullptr) return;
    for (int i = 0; i < count; ++i) {
      if (std::fwrite(scratch_record(i).c_str(), 1, REC_LEN, file_) != REC_LEN) ok_ = false;
    }
    ok_ = ok_ && std::fflush(file_) == 0;
  }
  ~ScratchWorkingFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ScratchWorkingFile(const ScratchWorkingFile&) = delete;
  ScratchWorkingFile& operator=(const ScratchWorkingFile&) = delete;

  std::FILE* get() const { return file_; }
  int fd() const { return ::fileno(file_); }
  const std::string& path() const { return path_; }
  const kit_testing::ScratchDir& folder() const { return folder_; }
  bool ok() const { return file_ != nullptr && ok_; }
  // Cuts the file back to `count` records (after inserts made it longer).
  bool truncate(int count) {
    return std::fflush(file_) == 0 &&
           ::ftruncate(::fileno(file_), static_cast<off_t>(count) * REC_LEN) == 0;
  }

 private:
  kit_testing::ScratchDir folder_;
  std::string path_;
  std::FILE* file_;
  bool ok_ = true;
};

}  // namespace bench
