#include "workfile/station_renumber.hpp"

#include <vector>

#include "records/column_table.hpp"
#include "records/record_tables.hpp"
#include "workfile/record_blocks.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

// The SSN column of the record, for the kinds that carry one; null for the others.
const Column* ssn_column(std::string_view text, Offset offset) {
  if (record_has(text, offset, "25")) return &occupation_layout::ssn;
  if (record_has(text, offset, "27")) return &time_layout::ssn;
  if (record_has(text, offset, "80")) return &station_layout::ssn;
  if (record_has(text, offset, "90")) return &fix_layout::ssn;
  return nullptr;
}

}  // namespace

RenumberResult renumber_station(std::FILE* file, std::string_view old_ssn,
                                std::string_view new_ssn) {
  std::vector<Offset> slots;
  std::vector<Record> renumbered;
  bool station = false;
  bool taken = false;
  for_each_record(file, [&](std::string_view text, Offset offset) {
    const Column* column = ssn_column(text, offset);
    if (column == nullptr) return;
    if (column_equals(text, *column, new_ssn)) taken = true;
    if (!column_equals(text, *column, old_ssn)) return;
    station = station || record_has(text, offset, "80");
    Record record = Record::from_text(text);
    put_text(record, *column, new_ssn);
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
