#pragma once
// Saving one occupation into the working file tempf: its group ("*25*", the "*26*"
// comments, both "*27*") rewritten in place or inserted before the first receiver or
// station record, and the station's "*80*" and "*90*" records kept in step. Every record
// moved or written is checked.
#include <optional>
#include <string_view>
#include <vector>

#include "records/record.hpp"

struct OccupationRecords {
  Record occupation;             // "*25*"
  std::vector<Record> comments;  // "*26*", none to three
  Record start;                  // the first "*27*"
  Record end;                    // the second "*27*"
  Record station;                // "*80*"
  std::optional<Record> fix;     // "*90*", when the station is held fixed
};

// Saves the occupation. The group whose first "*27*" holds the SSN of `records` with
// `old_date` and `old_start_utc` is rewritten in place (its comment records grow or shrink
// to the ones given) and the station's "*80*" behind it is rewritten. Without such a group
// a new one goes directly before the first "*70*" or "*80*" (at the end when there is
// none), and the station's "*80*" is rewritten, or added after the last "*70*" or "*80*"
// when the file holds none for the SSN. A "*90*" is added after the last "*80*" or "*90*"
// (at the end when there is none) when one is given and the SSN has none yet.
// The save is one change of the working file (working_file_change.hpp): false when a read,
// move or write failed, and the file is then as it was before.
bool save_occupation(const OccupationRecords& records, std::string_view old_date,
                     std::string_view old_start_utc);
