// The default error hook: the pending error in a pop-up until a key, each error once.
#include "kit/errors.hpp"
#include "kit/kit.hpp"
#include "kit/message_box.hpp"
#include "pending_error.hpp"

namespace kit {

void default_error_hook(const char* /*caller*/) {
  if (!kit_running() || !take_error_to_show()) return;
  message_box("Error", kit_error_message());
}

}  // namespace kit
