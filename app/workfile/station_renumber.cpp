#include "workfile/station_renumber.hpp"

#include <vector>

#include "records/column_table.hpp"
#include "workfile/record_blocks.hpp"
#include "workfile/ssn_columns.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

// Whether the record is of a kind that carries an SSN.
bool carries_ssn(std::string_view text, Offset offset) {
  return record_has(text, offset, "25") || record_has(text, offset, "27") ||
         record_has(text, offset, "80") || record_has(text, offset, "90");
}

}  // namespace

RenumberResult renumber_station(std::FILE* file, std::string_view old_ssn,
                                std::string_view new_ssn) {
  std::vector<Offset> slots;
  std::vector<Record> renumbered;
  bool station = false;
  bool taken = false;
  for_each_record(file, [&](std::string_view text, Offset offset) {
    const bool old_one = column_equals(text, SSN_COLUMNS, old_ssn);
    const bool new_one = column_equals(text, SSN_COLUMNS, new_ssn);
    if ((!old_one && !new_one) || !carries_ssn(text, offset)) return;
    taken = taken || new_one;
    if (!old_one) return;
    station = station || record_has(text, offset, "80");
    Record record = Record::from_text(text);
    put_text(record, SSN_COLUMNS, new_ssn);
    slots.push_back(offset);
    renumbered.push_back(record);
  });
  if (file == nullptr || std::ferror(file)) return {};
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
