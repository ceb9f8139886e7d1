#include "workfile/occupation_remove.hpp"

#include <algorithm>

#include "workfile/record_gaps.hpp"
#include "workfile/ssn_columns.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

OccupationRemoval removal_of(std::FILE* file, const OccupationEntry& entry, bool& read) {
  OccupationRemoval removal;
  for (Offset at = entry.place.occupation; at < entry.place.occupation + REC_LEN * entry.records();
       at += REC_LEN)
    removal.slots.push_back(at);
  std::vector<Offset> station;
  bool other_occupation = false;
  for (RecordScan scan(file); scan.next();) {
    if (!column_equals(scan.text(), SSN_COLUMNS, entry.ssn)) continue;
    if (scan.has("25") && scan.offset() != entry.place.occupation) other_occupation = true;
    if (scan.has("80") || scan.has("90")) station.push_back(scan.offset());
  }
  read = file != nullptr && !std::ferror(file);
  if (!other_occupation) {
    removal.station_goes = true;
    removal.slots.insert(removal.slots.end(), station.begin(), station.end());
    std::sort(removal.slots.begin(), removal.slots.end());
  }
  return removal;
}

bool remove_records(std::FILE* file, const OccupationRemoval& removal) {
  // Nothing is written before the bytes from the first slot to the end are in the journal
  // and on the disk: where there is no room for them, the file is left untouched.
  WorkingFileChange change(file);
  return close_gaps(file, removal.slots) && change.commit();
}
