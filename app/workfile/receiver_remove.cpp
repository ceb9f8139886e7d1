/*
 * Collects the occupations that name the receiver, then the slots of its "70" records, and closes
 * those slots inside one WorkingFileChange only when no occupation was collected.
 */
#include "workfile/receiver_remove.hpp"

#include "records/record_tables.hpp"
#include "workfile/occupation_listing.hpp"
#include "workfile/record_gaps.hpp"
#include "workfile/working_file_change.hpp"

ReceiverRemoval remove_receiver(std::FILE* file, std::string_view jsin) {
  ReceiverRemoval result;
  for (const OccupationEntry& entry : list_occupations(file)) {
    if (entry.jsin == jsin) result.users.push_back(entry.key());
  }
  std::vector<Offset> slots;
  for (RecordScan scan(file); scan.next();) {
    if (scan.has("70") && column_equals(scan.text(), receiver_layout::jsin, jsin))
      slots.push_back(scan.offset());
  }
  result.read = file != nullptr && !std::ferror(file);
  result.records = static_cast<int>(slots.size());
  // users and records are filled by now, so a refusal still tells the caller what stood in the
  // way.
  if (!result.read || !result.users.empty() || slots.empty()) return result;
  WorkingFileChange change(file);
  result.removed = close_gaps(file, slots) && change.commit();
  return result;
}
