/*
 * Scans the file once, building the renumbered records in memory, and writes only after the scan
 * has shown that the station exists and the new SSN is free. The records go back to the slots they
 * came from, between save_records and commit of one WorkingFileChange.
 */
#include "workfile/station_renumber.hpp"

#include <vector>

#include "records/column_table.hpp"
#include "workfile/ssn_columns.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

// Whether the record is of a kind that carries an SSN.
bool carries_ssn(const RecordScan& scan) {
  return scan.has("25") || scan.has("27") || scan.has("80") || scan.has("90");
}

}  // namespace

RenumberResult renumber_station(std::FILE* file, std::string_view old_ssn,
                                std::string_view new_ssn) {
  std::vector<Offset> slots;
  std::vector<Record> renumbered;
  bool station = false;
  bool taken = false;
  for (RecordScan scan(file); scan.next();) {
    const bool old_one = column_equals(scan.text(), SSN_COLUMNS, old_ssn);
    const bool new_one = column_equals(scan.text(), SSN_COLUMNS, new_ssn);
    // Other kinds of record may hold the same characters in these columns, so the kind decides.
    if ((!old_one && !new_one) || !carries_ssn(scan)) continue;
    taken = taken || new_one;
    if (!old_one) continue;
    station = station || scan.has("80");
    Record record = Record::from_text(scan.text());
    put_text(record, SSN_COLUMNS, new_ssn);
    slots.push_back(scan.offset());
    renumbered.push_back(record);
  }
  if (file == nullptr || std::ferror(file)) return {};
  // Tested before taken, so an unknown old SSN gives NoSuchStation even when the new one is in
  // use.
  if (!station) return {Renumbered::NoSuchStation, 0};
  if (taken || old_ssn == new_ssn) return {Renumbered::Taken, 0};

  WorkingFileChange change(file);
  if (!change.save_records(slots)) return {};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (!write_at(file, slots[k], renumbered[k])) return {};
  }
  if (!change.commit()) return {};
  return {Renumbered::Done, static_cast<int>(slots.size())};
}
