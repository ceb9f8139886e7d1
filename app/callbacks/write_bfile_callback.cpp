#include "bfile/write_bfile.hpp"
#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"

std::int16_t create_bfile(Form* fmp) {
  const BfileResult result = write_bfile(tempf, savefrm.out_file, nwprjfrm.job_code);
  if (!result.ok) {
    // The old BFILE is untouched and the changes still count as unsaved; the form stays up
    // so that another name can be given.
    report_failure(fmp, result.error.c_str());
    return 1;
  }
  save_trigger = 0;
  status_message(fmp, "bfile has been created at this time", LineBack::AtOnce);
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return -2;
}
