/*
 * Borrows row 0 of the given window, or makes a one-row window when that one is not usable. The
 * cells are saved before show() clears them, and the borrowed window must outlive the object. If
 * wn_def fails, wnp_ stays null and nothing is shown.
 */
#include "memfile/message_line.hpp"

#include "kit/screen.hpp"

namespace kit {

MessageLine::MessageLine(Window* msg_wnp, std::string_view text) {
  if (wnisup(msg_wnp) && msg_wnp->inner_rows() > 0) {
    wnp_ = msg_wnp;
    for (int c = 0; c < wnp_->inner_cols(); ++c) saved_.push_back(wnp_->cell(0, c));
  } else {
    wnp_ = wn_def(SCREEN_ROWS - 1, 0, 1, SCREEN_COLS, LA_MESSAGE, nullptr);
    own_ = wnp_ != nullptr;
    if (own_) wnp_->up();
  }
  show(text);
}

MessageLine::~MessageLine() {
  if (!wnp_) return;
  if (own_) {
    wn_free(wnp_);
    return;
  }
  for (int c = 0; c < static_cast<int>(saved_.size()); ++c)
    wnp_->put(0, c, saved_[c].ch, saved_[c].att);
}

void MessageLine::show(std::string_view text) {
  if (!wnp_) return;
  wnp_->clear_row(0);
  wnp_->put_text(0, 0, text);
}

}  // namespace kit
