/*
 * Ties the kit's run to an object's lifetime: a given terminal is installed before kit_init, and
 * end() calls kit_exit at most once.
 */
#include "kit/session.hpp"

#include <utility>

#include "kit/kit.hpp"

namespace kit {

Session::Session(std::unique_ptr<Terminal> terminal) {
  if (terminal) use_terminal(std::move(terminal));
  started_ = kit_init();
  terminal_ = current_terminal();
}

Session::~Session() { end(); }

Screen& Session::screen() const { return kit::screen(); }

void Session::end() {
  if (ended_) return;
  ended_ = true;
  kit_exit();
}

}  // namespace kit
