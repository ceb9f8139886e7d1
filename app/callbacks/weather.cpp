// The weather toggle of the occupation form and its weather form.
#include <span>

#include "callbacks/callbacks.hpp"
#include "callbacks/named_form.hpp"
#include "callbacks/weather_readings_text.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/handles.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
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
  // Every reading at the width of its columns, so that both "*27*" records get all of them.
  const RecordSources readings{.weather = &weathrfm};
  for (const std::span<const Field> fields : {start_layout::WEATHER, end_layout::WEATHER})
    for (const Field& field : fields)
      if (char* reading = field.member(readings))
        pad_string(reading, field.column.width, field.capacity);
  return 1;
}
