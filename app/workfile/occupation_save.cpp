#include "workfile/occupation_save.hpp"

#include <algorithm>

#include "records/record_tables.hpp"
#include "workfile/occupation_search.hpp"
#include "workfile/open_working_file.hpp"
#include "workfile/record_gaps.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

std::vector<Record> group_of(const OccupationRecords& r) {
  std::vector<Record> group{r.occupation};
  group.insert(group.end(), r.comments.begin(), r.comments.end());
  group.push_back(r.start);
  group.push_back(r.end);
  return group;
}

// The end of the file, where an appended record goes; -1 when the file does not end on a
// record's end.
Offset slot_after_last() {
  const Offset end = end_offset(tempf);
  return end >= 0 && end % REC_LEN == 0 ? end : -1;
}

// Opens `slots` record slots at the slot `at`, as Break26Record opens them at the stream's
// position (without a seek, which would have the stream read the block there first).
bool break_at(Offset at, int slots) {
  return at >= 0 && at % REC_LEN == 0 && open_gap(tempf, at, slots);
}

// The group at `place` gets the records of `r`: its "*26*" records grow or shrink to the
// comments given before the group is written over its own slots.
bool rewrite_group(const GroupPlace& place, const OccupationRecords& r) {
  const int had = place.comments;
  const int has = static_cast<int>(r.comments.size());
  if (has > had && !break_at(place.start, has - had)) return false;
  if (has < had && !close_gap(tempf, place.start - REC_LEN * (had - has), had - has)) return false;
  const std::vector<Record> group = group_of(r);
  if (!rewrite_run(tempf, place.occupation, group)) return false;
  const Offset behind = place.occupation + REC_LEN * static_cast<Offset>(group.size());
  const Offset station = find_station(tempf, column_text(r.station.text(), station_layout::ssn),
                                      behind);
  return station < 0 || write_at(tempf, station, r.station);
}

bool insert_group(const OccupationRecords& r) {
  const std::vector<Record> group = group_of(r);
  Offset at = first_with_code(tempf, "70", "80");
  if (std::ferror(tempf)) return false;
  if (at >= 0) {
    if (!break_at(at, static_cast<int>(group.size()))) return false;
  } else {
    at = slot_after_last();
  }
  if (at < 0 || !rewrite_run(tempf, at, group)) return false;

  // No "*80*" stands before the group: it went before the first "*70*" or "*80*".
  const Offset station = find_station(tempf, column_text(r.station.text(), station_layout::ssn),
                                      at + REC_LEN * static_cast<Offset>(group.size()));
  if (std::ferror(tempf)) return false;
  if (station >= 0) return write_at(tempf, station, r.station);
  const Offset last = last_with_code(tempf, {"70", "80"});
  const Offset place = last >= 0 ? last + REC_LEN : slot_after_last();
  return place >= 0 && insert_records(tempf, place, std::span<const Record>(&r.station, 1));
}

bool add_fix(const Record& fix) {
  const Offset existing = find_fix(tempf, column_text(fix.text(), fix_layout::ssn));
  if (std::ferror(tempf)) return false;
  if (existing >= 0) return true;
  const Offset last = last_with_code(tempf, {"80", "90"});
  const Offset place = last >= 0 ? last + REC_LEN : slot_after_last();
  return place >= 0 && insert_records(tempf, place, std::span<const Record>(&fix, 1));
}

}  // namespace

bool save_occupation(const OccupationRecords& r, std::string_view old_date,
                     std::string_view old_start_utc) {
  if (tempf == nullptr) return false;
  // A read that failed ends a scan as the end of the file would: it must not pass for a
  // group or a station not found.
  std::clearerr(tempf);
  // Without the key of an occupation brought back (or just saved) no group can match.
  const bool keyed = old_date.size() == static_cast<std::size_t>(time_layout::date.width) &&
                     old_start_utc.size() == static_cast<std::size_t>(time_layout::utc.width);
  const auto place = keyed ? find_occupation(tempf, column_text(r.start.text(), time_layout::ssn),
                                             old_date, old_start_utc)
                           : std::nullopt;
  if (std::ferror(tempf)) return false;
  // The most records the save adds: the comment records beyond those the group has, or a
  // new group and its station; and the fix record.
  const int comments = static_cast<int>(r.comments.size());
  const int growth = (place ? std::max(0, comments - place->comments) : comments + 3 + 1) +
                     (r.fix ? 1 : 0);
  // The whole save is one change: cut short, it leaves the working file as it was.
  WorkingFileChange change(tempf);
  if (!room_for(tempf, growth)) return false;
  if (!(place ? rewrite_group(*place, r) : insert_group(r))) return false;
  return (!r.fix || add_fix(*r.fix)) && !std::ferror(tempf) && change.commit();
}
