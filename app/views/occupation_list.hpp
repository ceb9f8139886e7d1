#pragma once
// Occupation - List: every occupation of the working file in file order, one line each, with
// their number in the title. Typing an SSN or a date jumps to the first line that begins
// with it; Enter takes the line's occupation, Del asks to delete it; Esc leaves.
#include <optional>
#include <string>
#include <vector>

#include "workfile/occupation_listing.hpp"

namespace kit {
struct Form;
}

// The line the list shows for an occupation.
std::string occupation_line(const OccupationEntry& entry);

// The first entry from `from` on (wrapping round) whose SSN or date begins with `typed`.
std::optional<std::size_t> jump_target(const std::vector<OccupationEntry>& entries,
                                       const std::string& typed, std::size_t from);

enum class ListAction { Left, Open, Delete };
struct ListChoice {
  ListAction action = ListAction::Left;
  std::size_t row = 0;
};

// Shows the entries, the cursor on `row`, until a line is taken (Enter: Open, Del: Delete)
// or the list is left with Esc. `enter` says what Enter does.
ListChoice choose_occupation(const std::vector<OccupationEntry>& entries, std::size_t row,
                             ListAction enter);
