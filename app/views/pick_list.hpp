#pragma once
// A list of lines to pick from, built on the fly: a bordered, read-only frame with a title
// and a column heading, scrolled with the arrows and Page Up/Down. Typing digits or
// letters jumps to the line `jump` names for what was typed; Enter picks the line the cursor
// is on, Del (when asked for) picks it for deletion, Esc leaves.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct PickList {
  std::string title;
  std::string heading;
  std::vector<std::string> lines;
  // The line for what was typed so far, searching from the cursor's line on; none: the
  // cursor stays.
  std::function<std::optional<std::size_t>(const std::string& typed, std::size_t from)> jump;
  bool delete_key = false;
};

enum class Pick { Left, Enter, Delete };
struct Picked {
  Pick how = Pick::Left;
  std::size_t row = 0;
};

// Runs the list with the cursor on line `row` until a line is picked or the list is left.
Picked run_pick_list(const PickList& list, std::size_t row = 0);
