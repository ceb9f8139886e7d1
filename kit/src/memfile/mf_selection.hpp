#pragma once
// Keeps a memory file's selection and brings it back when the scope ends.
#include <optional>
#include <string>

#include "kit/memfile.hpp"

namespace kit {

class KeepSelection {
 public:
  explicit KeepSelection(MFile* mf) : mf_(mf) {
    if (mf_ && mf_->kwdp) section_ = mf_->kwdp;
  }
  ~KeepSelection() {
    if (mf_) mf_kwdset(section_ ? section_->c_str() : nullptr, mf_);
  }
  KeepSelection(const KeepSelection&) = delete;
  KeepSelection& operator=(const KeepSelection&) = delete;

 private:
  MFile* mf_;
  std::optional<std::string> section_;
};

// The lines of a section, the earlier selection kept; false when it cannot be selected.
inline bool section_lines(MFile* mf, const std::string& section, std::vector<std::string>& out) {
  out.clear();
  if (!mf) return false;
  KeepSelection keep(mf);
  if (!mf_kwdset(section.c_str(), mf)) return false;
  for (int i = 0; i < mf->vln_q; ++i) out.emplace_back(mf->view_line(i));
  return true;
}

}  // namespace kit
