#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "callbacks/named_form.hpp"
#include "program/state.hpp"

std::int16_t quit(Form* fmp) {
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return -2;
}

std::int16_t pb_quit(Form* fmp) {
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}

std::int16_t SetToBegining(Form* fmp) {
  kit::sfm_nextitem(kit::NAV_FIRST, fmp);
  return 1;
}

std::int16_t SetSrToBegining(Form* fmp) {
  if (kit::Region* region = kit::cursrp(fmp)) kit::ssr_nextpos(0, 0, region);
  return 1;
}

std::int16_t quit_gps_func(Form*) {
  if (save_trigger == 0) return -2;
  run_named_form("sfilefrm", &sfilefrm, sizeof sfilefrm, nullptr);
  return -2;
}
