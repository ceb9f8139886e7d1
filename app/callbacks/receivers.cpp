// The receiver records: saving the receiver of the form instrfrm, and bringing one back
// from the form rinstrfm.
#include <cstdio>
#include <cstring>

#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_layouts.hpp"
#include "records/record_tables.hpp"
#include "workfile/receiver_place.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

constexpr const char* NOT_WRITTEN = "The receiver could not be written to the working file temp";
constexpr const char* NOT_READ = "The working file temp could not be read";

bool is_receiver_of(const RecordScan& scan, std::string_view jsin) {
  return scan.has("70") && column_equals(scan.text(), receiver_layout::jsin, jsin);
}

// Overwrites every receiver record of the record's number with it; false on a failed read
// or write. `replaced` tells whether there was one.
bool replace_receivers(const Record& record, bool& replaced) {
  const std::string_view jsin = column_text(record.text(), receiver_layout::jsin);
  replaced = false;
  for (RecordScan scan(tempf); scan.next();) {
    if (!is_receiver_of(scan, jsin)) continue;
    if (!write_at(tempf, scan.offset(), record)) return false;
    replaced = true;
  }
  return tempf != nullptr && !std::ferror(tempf);
}

bool save_receiver(const Record& record) {
  WorkingFileChange change(tempf);
  bool replaced = false;
  if (!replace_receivers(record, replaced)) return false;
  if (replaced) return change.commit();
  const Offset at = receiver_place(tempf);
  return at >= 0 && insert_records(tempf, at, std::span<const Record>(&record, 1)) &&
         change.commit();
}

}  // namespace

std::int16_t pb_save(Form* fmp) {
  save_trigger = 1;
  // The number is compared as it is written, blank-filled to its three columns, so that a
  // receiver saved again under the same number replaces its record.
  if (!save_receiver(receiver_record(instrfrm))) {
    // The form stays up, so that the user can try again.
    report_failure(fmp, NOT_WRITTEN);
    return 1;
  }
  kit::fm_saved(fmp);
  char text[81];
  std::snprintf(text, sizeof text,
                "Instrument saved at this time, press any key to continue (receiver %.3s)",
                instrfrm.jsin);
  status_message(fmp, text, LineBack::UntilKeyTaken);
  return pb_quit(fmp);
}

std::int16_t retrv_instr(Form* fmp) {
  std::memcpy(savefrm.out_file, retrvfrm.in_file, sizeof savefrm.out_file);
  // A number the project does not hold is a new receiver: nothing of the one shown before
  // stays in the form to be saved under it.
  instrfrm = {};
  bool found = false;
  // The number is compared as keyed: one of fewer than three characters finds nothing.
  for (RecordScan scan(tempf); scan.next();) {
    if (is_receiver_of(scan, rinstrfm.jsin)) {
      read_record(receiver_layout::TABLE, scan.text(), {.receiver = &instrfrm});
      found = true;
    }
  }
  std::memcpy(instrfrm.jsin, rinstrfm.jsin, sizeof instrfrm.jsin);
  if (tempf != nullptr && std::ferror(tempf)) {
    report_failure(fmp, NOT_READ);
  } else if (!found && rinstrfm.jsin[0] != '\0' && kit::_ki_last != kit::K_ESC) {
    char text[81];
    std::snprintf(text, sizeof text, "Receiver %.3s is not in the project: a new receiver",
                  rinstrfm.jsin);
    status_message(fmp, text, LineBack::UntilNextKey);
  }
  if (kit::_ki_last == kit::K_ESC) kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}
