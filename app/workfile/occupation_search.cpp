/*
 * Looks records up by code and key columns and answers with their offsets, which hold only until
 * records are inserted or removed in front of them. Forward searches run on a RecordScan;
 * find_occupation adds a walk backwards from the "*27*" it finds to collect the group, and
 * last_with_code reads blocks from the end of the file.
 */
#include "workfile/occupation_search.hpp"

#include <algorithm>

#include "records/record_tables.hpp"
#include "workfile/occupation_key.hpp"

namespace {

// A record cut short by the end of the file counts as not having the code.
bool record_has(std::FILE* file, Offset at, std::string_view code) {
  char buffer[REC_BUF];
  return read_at(file, at, buffer) == REC_LEN && has_code(buffer, at, code);
}

Offset find_keyed(std::FILE* file, std::string_view code, Column column, std::string_view key,
                  Offset from) {
  RecordScan scan(file);
  scan.seek(from);
  return scan.next_keyed(code, column, key) ? scan.offset() : -1;
}

}  // namespace

std::optional<GroupPlace> find_occupation(std::FILE* file, std::string_view ssn,
                                          std::string_view date, std::string_view start_utc) {
  OccupationStarts starts;
  for (RecordScan scan(file); scan.next();) {
    if (starts.next(scan) && column_equals(scan.text(), time_layout::ssn, ssn) &&
        column_equals(scan.text(), time_layout::date, date) &&
        column_equals(scan.text(), time_layout::utc, start_utc)) {
      // A matching "*27*" without its "*25*" does not end the search; a later one with the same
      // key can still be found.
      if (auto group = group_ending_at(file, scan.offset())) return group;
    }
  }
  return std::nullopt;
}

std::optional<GroupPlace> group_ending_at(std::FILE* file, Offset start) {
  int comments = 0;
  Offset at = start - REC_LEN;
  while (at >= 0 && record_has(file, at, "26")) {
    ++comments;
    at -= REC_LEN;
  }
  // Here `at` is the slot in front of the comments, negative when they reach back to the first
  // record.
  if (at < 0 || !record_has(file, at, "25")) return std::nullopt;
  return GroupPlace{at, comments, start};
}

Offset first_with_code(std::FILE* file, std::string_view code, std::string_view other,
                       Offset from) {
  RecordScan scan(file);
  scan.seek(from);
  return scan.next_with_code(code, other) ? scan.offset() : -1;
}

Offset last_with_code(std::FILE* file, std::initializer_list<std::string_view> codes) {
  // The records looked for stand near the end of a project's file, so the file is read
  // backwards in blocks of whole records, and the walk stops at the first record of the file.
  const Offset end = end_offset(file);
  if (end <= 0) return -1;
  constexpr Offset BLOCK_RECORDS = 512;
  static char block[BLOCK_RECORDS * REC_LEN];
  // Counts an incomplete record at the end as a slot: two whole records give last slot 1, one byte
  // more gives 2.
  Offset last_slot = (end - 1) / REC_LEN;
  while (last_slot >= 0) {
    // With 1300 records the blocks cover slots 788 to 1299, then 276 to 787, then 0 to 275.
    const Offset first_slot = last_slot >= BLOCK_RECORDS - 1 ? last_slot - (BLOCK_RECORDS - 1) : 0;
    const Offset from = first_slot * REC_LEN;
    const auto bytes = static_cast<std::size_t>(std::min(end, (last_slot + 1) * REC_LEN) - from);
    // A short read gives -1 just as a search without a match does.
    if (read_bytes_at(file, from, block, bytes) != bytes) return -1;
    for (Offset slot = last_slot; slot >= first_slot; --slot) {
      const std::size_t at = static_cast<std::size_t>((slot - first_slot) * REC_LEN);
      // The view is shortened for an incomplete last record, so it does not reach into bytes that
      // were not read.
      const std::string_view record(block + at, std::min<std::size_t>(REC_LEN, bytes - at));
      // The order of the codes does not matter: the record nearest the end wins, whichever code it
      // has.
      for (std::string_view code : codes) {
        if (has_code(record, slot * REC_LEN, code)) return slot * REC_LEN;
      }
    }
    last_slot = first_slot - 1;
  }
  return -1;
}

Offset find_station(std::FILE* file, std::string_view ssn, Offset from) {
  return find_keyed(file, "80", station_layout::ssn, ssn, from);
}

Offset find_fix(std::FILE* file, std::string_view ssn) {
  return find_keyed(file, "90", fix_layout::ssn, ssn, 0);
}
