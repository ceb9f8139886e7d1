#pragma once
// The message box: a text in a bordered window in the middle of the screen until a key.
#include <string_view>

namespace kit {

// Shows `text` (cut to the screen's width) under `title` in the error attribute, with
// "Press any key to continue" below, beeps and waits for a key; then what the box covered
// and the cursor come back. The key that dismisses the box is not the program's last key
// (_ki_last keeps its value). Does nothing while the kit is not running.
void message_box(std::string_view title, std::string_view text);

}  // namespace kit
