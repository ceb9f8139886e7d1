#pragma once
// A pop-up of a few lines that the user acknowledges with a key.
#include <string>
#include <vector>

// Shows the lines (one too long for the screen broken after a blank) in a bordered window in
// the middle of the screen, beeps, and waits for a key.
void notice_popup(const std::vector<std::string>& lines);
