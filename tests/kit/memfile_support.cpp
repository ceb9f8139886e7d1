#include "memfile_support.hpp"

#include <unistd.h>

#include <stdexcept>

#include "kit/kit.hpp"

namespace kit::test {

int last_kit_error() { return _kit_err; }
void clear_kit_error() { kit_clear_error(); }

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "merido-mf-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  dir_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::string& bytes) const {
  std::string full = path(name);
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + full);
  return full;
}

std::vector<std::string> view_lines(const MFile& mf) {
  std::vector<std::string> out;
  for (int i = 0; i < mf.vln_q; ++i) out.emplace_back(mf.view_line(i));
  return out;
}

MFile* load_sized(const std::string& path) {
  int rows = 0, cols = 0;
  mf_size(path.c_str(), &rows, &cols);
  MFile* mf = mf_def(rows, cols);
  if (mf && !mf_rd(path.c_str(), mf)) {
    mf_free(mf);
    return nullptr;
  }
  return mf;
}

}  // namespace kit::test
