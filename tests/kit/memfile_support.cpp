/*
 * Loads a text file into a memory file of just the size it needs, and gives tests its view and the
 * kit's last error as plain values.
 */
#include "memfile_support.hpp"

#include "kit/kit.hpp"

namespace kit::test {

int last_kit_error() { return _kit_err; }
void clear_kit_error() { kit_clear_error(); }

std::vector<std::string> view_lines(const MFile& mf) {
  std::vector<std::string> out;
  for (int i = 0; i < mf.vln_q; ++i) out.emplace_back(mf.view_line(i));
  return out;
}

MFile* load_sized(const std::string& path) {
  int rows = 0, cols = 0;
  // A missing file leaves 0 columns, which mf_def refuses, so null comes back. Otherwise the
  // caller owns the result and frees it with mf_free.
  mf_size(path.c_str(), &rows, &cols);
  MFile* mf = mf_def(rows, cols);
  if (mf && !mf_rd(path.c_str(), mf)) {
    mf_free(mf);
    return nullptr;
  }
  return mf;
}

}  // namespace kit::test
