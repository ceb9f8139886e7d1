#pragma once
// Test helpers for memory files: text files in a scratch folder and the lines of a view.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/memfile.hpp"

namespace kit::test {

// A scratch folder removed again when the test ends.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Writes the bytes as the file `name` in the folder and gives its full path.
  std::string write(const std::string& name, const std::string& bytes) const;
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// The lines of the memory file's current view.
std::vector<std::string> view_lines(const MFile& mf);

// Sizes and reads a file the way the program loads its choice lists; null if it fails.
MFile* load_sized(const std::string& path);

// The kit error raised last, and clearing it before a step.
int last_kit_error();
void clear_kit_error();

}  // namespace kit::test
