// The weather toggle of the occupation form and its weather form.
#include "callbacks/callbacks.hpp"
#include "callbacks/named_form.hpp"
#include "callbacks/weather_readings_text.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/handles.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_text.hpp"

std::int16_t ws_flag_func(Form* fmp) {
  // The toggle is also left when the occupation form is left by Esc: no weather form then;
  // nor when the cursor goes back over it to an earlier field.
  const int key = kit::_ki_last;
  if (key == kit::K_ESC || key == kit::K_UP || key == kit::K_SHIFT_TAB) return 1;
  kit::Field* toggle = kit::_curfldp(fmp);
  char set = 0;
  if (toggle != nullptr) kit::fld_get(&set, toggle, fmp);
  if (set == 0) {
    // No weather form: the user is told what the save will write all the same.
    const bool editing = old_date[0] != '\0';
    status_message(fmp, readings_written_again_text(weathrfm, editing).c_str(),
                   LineBack::UntilNextKey);
    return 1;
  }
  run_named_form("weathrfm", &weathrfm, sizeof weathrfm, clist_mfp);
  // Every reading at its full width, so that both "*27*" records get all their columns.
  pad_string(weathrfm.start_dry_bulb, 4);
  pad_string(weathrfm.end_dry_code, 4);
  pad_string(weathrfm.dry_temp_code, 1);
  pad_string(weathrfm.start_wet_bulb, 4);
  pad_string(weathrfm.end_wet_bulb, 4);
  pad_string(weathrfm.wet_temp_code, 1);
  pad_string(weathrfm.start_humid, 3);
  pad_string(weathrfm.end_humid, 3);
  pad_string(weathrfm.start_b_press, 6);
  pad_string(weathrfm.end_b_press, 6);
  pad_string(weathrfm.b_press_code, 2);
  pad_string(weathrfm.st_winfo_code, 5);
  pad_string(weathrfm.end_winfo_code, 5);
  return 1;
}
