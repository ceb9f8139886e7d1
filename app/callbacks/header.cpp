#include <algorithm>
#include <cstring>

#include "callbacks/callbacks.hpp"
#include "callbacks/save_checks.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/datum_table.hpp"
#include "records/record_text.hpp"
#include "workfile/header_records.hpp"

namespace {

// Puts the table's own texts of the datum `row` into the header record: the name with its
// trailing blanks, and the ellipsoid that goes with it.
void take_datum_row(int row) {
  std::memset(nwprjfrm.datum_name, 0, sizeof nwprjfrm.datum_name);
  std::strncpy(nwprjfrm.datum_name, datum[row].datum, sizeof nwprjfrm.datum_name - 1);
  std::memset(nwprjfrm.ellipsoid, 0, sizeof nwprjfrm.ellipsoid);
  std::strncpy(nwprjfrm.ellipsoid, datum[row].ellip, sizeof nwprjfrm.ellipsoid - 1);
}

// The datum check: false, with its message, when the name is none of the table's.
bool datum_checked(Form* fmp) {
  if (refuse_blank_datum()) {
    kit::sfm_nextitem(kit::NAV_STAY, fmp);
    return false;
  }
  const int row = datum_row(nwprjfrm.datum_name);
  if (row < 0) {
    Error("%s  is an invalid value ", nwprjfrm.datum_name);
    kit::sfm_nextitem(kit::NAV_STAY, fmp);
    return false;
  }
  take_datum_row(row);
  return true;
}

}  // namespace

namespace {

// A header of which nothing was keyed: every character a blank or unset.
bool header_is_empty(const NWPRJFRM& header) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&header);
  return std::all_of(bytes, bytes + sizeof header,
                     [](unsigned char c) { return c == 0 || c == ' '; });
}

}  // namespace

std::int16_t save_header(Form* fmp) {
  if (header_is_empty(nwprjfrm)) {
    Error("The header is empty: nothing was saved");
    return 1;
  }
  // A datum the cursor never entered (a header read from a BFILE) is checked here too:
  // nothing is written under a name the table does not know.
  if (!datum_checked(fmp)) return 1;
  // The header the working file holds already, saved again: nothing is left to write.
  if (!header_records_hold(tempf, nwprjfrm)) save_trigger = 1;
  substr(nwprjfrm.date_created, century, 0, 2);
  fileopen = 1;
  std::memcpy(savefrm.out_file, retrvfrm.in_file, sizeof savefrm.out_file);
  if (!write_header_records(tempf, nwprjfrm)) {
    // The form stays up, so that the user can try again or write nothing.
    Error("The header could not be written to the working file temp");
    return 1;
  }
  kit::fm_saved(fmp);
  status_message(fmp,
                 "Information saved at this time, press any key to continue (4 header records)",
                 LineBack::UntilKeyTaken);
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}

std::int16_t TypeSurveyVal(Form* fmp) {
  // Esc leaves the form without checking or copying its fields: the name in the record is
  // not the one on screen, and a report would stand in the next form that waits for a key.
  const bool leaving = kit::_ki_last == kit::K_ESC;
  if (!leaving) datum_checked(fmp);
  give_line_back(fmp);
  return 1;
}
