#pragma once
// Taking an occupation out of the working file: its group ("*25*", its "*26*" records and
// both "*27*"), and its station's "*80*" and "*90*" records when no other occupation of the
// station is left. Everything goes in one pass over the file behind the first record
// removed, as one change of the working file (working_file_change.hpp).
#include <cstdio>
#include <vector>

#include "workfile/occupation_listing.hpp"

struct OccupationRemoval {
  std::vector<Offset> slots;  // the records to remove, in file order
  bool station_goes = false;  // the station's "*80*" and "*90*" go with it
  int records() const { return static_cast<int>(slots.size()); }
};

// What removing `entry` takes out; false in `read` when the file could not be read.
OccupationRemoval removal_of(std::FILE* file, const OccupationEntry& entry, bool& read);

// Removes the records; false when that failed, and the file is then as it was.
bool remove_records(std::FILE* file, const OccupationRemoval& removal);
