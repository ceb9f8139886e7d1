/*
 * Makes uniquely named test folders under the system's temporary directory and moves whole files
 * in binary mode, so that line ends stay as they are.
 */
#include "kit_testing/scratch_dir.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kit_testing {

ScratchDir::ScratchDir() {
  // mkdtemp replaces the X's in place, so the string has to be writable and afterwards holds the
  // real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "kit-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a scratch folder from " + pattern);
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::string& bytes) const {
  std::string full = file(name);
  write_whole(full, bytes);
  return full;
}

std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_whole(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also sees a late write failure.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace kit_testing
