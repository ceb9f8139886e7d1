#include <string>
#include <string_view>

#include "callbacks/callbacks.hpp"
#include "callbacks/save_question.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "program/state.hpp"
#include "startup/farewell.hpp"
#include "workfile/record_count.hpp"

namespace {

// "FIRST.BFL written: 12 lines": the BFILE the question wrote as the program ends.
std::string written_text() {
  std::string_view name(savefrm.out_file);
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  return std::string(name) + " written: " + std::to_string(record_count(tempf) + 1) + " lines";
}

}  // namespace

std::int16_t quit(Form* fmp) {
  answer_save_question(SaveAnswer::Left);
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return -2;
}

std::int16_t pb_quit(Form* fmp) {
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}

std::int16_t SetToBegining(Form* fmp) {
  kit::sfm_keys(pick_list_keys, fmp);
  kit::sfm_nextitem(kit::NAV_FIRST, fmp);
  return 1;
}

std::int16_t SetSrToBegining(Form* fmp) {
  if (kit::Region* region = kit::cursrp(fmp)) kit::ssr_nextpos(0, 0, region);
  return 1;
}

std::int16_t quit_gps_func(Form*) {
  if (save_trigger == 0) return -2;
  // Esc on the question goes back to the pull-down, the program still running.
  const SaveAnswer answer = ask_to_write_bfile();
  if (answer == SaveAnswer::Back) return 0;
  if (answer == SaveAnswer::Written) say_at_end(written_text());
  return -2;
}
