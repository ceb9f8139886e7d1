#pragma once
// A fresh folder for a test, removed with everything in it afterwards; whole-file reads
// and writes.
#include <filesystem>
#include <string>

namespace kit_testing {

class ScratchDir {
 public:
  // Throws std::runtime_error when the folder cannot be made.
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` in the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Writes `bytes` as the file `name` in the folder and returns its path; throws
  // std::runtime_error when the write fails.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// The whole contents of a file ("" when it cannot be read).
std::string read_whole(const std::string& path);
// Writes a whole file; throws std::runtime_error when the write fails.
void write_whole(const std::string& path, const std::string& bytes);

}  // namespace kit_testing
