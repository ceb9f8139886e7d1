#include "callbacks/callbacks.hpp"
#include "callbacks/save_question.hpp"
#include "kit/form.hpp"
#include "program/state.hpp"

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
  if (ask_to_write_bfile() == SaveAnswer::Back) return 0;
  return -2;
}
