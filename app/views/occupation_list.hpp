#pragma once
// The occupations of the working file as a pick list: one line each (SSN, station name,
// session, date, start and end UTC, receiver, antenna height), their number in the title;
// typing an SSN or a date jumps to the first line that begins with it.
#include <optional>
#include <string>
#include <vector>

#include "views/pick_list.hpp"
#include "workfile/occupation_listing.hpp"

// The line the list shows for an occupation.
std::string occupation_line(const OccupationEntry& entry);

// The first entry from `from` on (wrapping round) whose SSN or date begins with `typed`.
std::optional<std::size_t> jump_target(const std::vector<OccupationEntry>& entries,
                                       const std::string& typed, std::size_t from);

// Runs the list of `entries` with the cursor on `row`; Del picks for deletion when asked.
Picked choose_occupation(const std::vector<OccupationEntry>& entries, std::size_t row,
                         bool delete_key);
