#pragma once
// Keeps a memory file's selection and brings it back when the scope ends.
#include <optional>
#include <string>

#include "kit/memfile.hpp"

namespace kit {

class KeepSelection {
 public:
  explicit KeepSelection(MFile* mf) : mf_(mf) {
    if (mf_ && mf_->kwdp) kwd_ = mf_->kwdp;
  }
  ~KeepSelection() {
    if (mf_) mf_kwdset(kwd_ ? kwd_->c_str() : nullptr, mf_);
  }
  KeepSelection(const KeepSelection&) = delete;
  KeepSelection& operator=(const KeepSelection&) = delete;

 private:
  MFile* mf_;
  std::optional<std::string> kwd_;
};

// The lines of a section, the earlier selection kept; false when it cannot be selected.
inline bool section_lines(MFile* mf, const std::string& kwd, std::vector<std::string>& out) {
  out.clear();
  if (!mf) return false;
  KeepSelection keep(mf);
  if (!mf_kwdset(kwd.c_str(), mf)) return false;
  for (int i = 0; i < mf->vln_q; ++i) out.emplace_back(mf->view_line(i));
  return true;
}

}  // namespace kit
