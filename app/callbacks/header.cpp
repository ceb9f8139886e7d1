#include <cstring>

#include "callbacks/callbacks.hpp"
#include "workfile/header_records.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_text.hpp"

std::int16_t save_header(Form* fmp) {
  save_trigger = 1;
  substr(nwprjfrm.date_created, century, 0, 2);
  fileopen = 1;
  std::memcpy(savefrm.out_file, retrvfrm.in_file, sizeof savefrm.out_file);
  if (!write_header_records(tempf, nwprjfrm)) {
    // The form stays up, so that the user can try again or write nothing.
    Error("The header could not be written to the working file temp");
    return 1;
  }
  status_message(fmp, "Information saved at this time, press any key to continue",
                 LineBack::AtOnce);
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}

std::int16_t TypeSurveyVal(Form* fmp) {
  // Esc leaves the form without checking or copying its fields: the name in the record is
  // not the one on screen, and a report would stand in the next form that waits for a key.
  const bool leaving = kit::_ki_last == kit::K_ESC;
  if (!leaving && !datum_name_valid(nwprjfrm.datum_name)) {
    Error("%s  is an invalid value ", nwprjfrm.datum_name);
    kit::sfm_nextitem(kit::NAV_STAY, fmp);
  }
  give_line_back(fmp);
  return 1;
}
