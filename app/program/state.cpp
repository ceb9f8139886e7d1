#include "program/state.hpp"

#include <cstring>

NWPRJFRM nwprjfrm;
RETRVFRM retrvfrm;
SAVEFRM savefrm;
SFILEFRM sfilefrm;
B_FILE b_file;
R_B_FILE r_b_file;
INSTRFRM instrfrm;
RINSTRFM rinstrfm;
SORTFRM sortfrm;
WEATHRFM weathrfm;

std::FILE* tempf;
std::int16_t save_trigger;
std::int16_t fileopen;
char century[3];
char old_date[7];
char old_start_utc[5];
std::int16_t rec_exists;
StationList st_list[ST_LIST_MAX];
std::vector<StationSort> st_sort;

void reset_program_state() {
  nwprjfrm = {};
  retrvfrm = {};
  savefrm = {};
  sfilefrm = {};
  b_file = {};
  r_b_file = {};
  instrfrm = {};
  rinstrfm = {};
  sortfrm = {};
  weathrfm = {};
  if (tempf != nullptr) std::fclose(tempf);
  tempf = nullptr;
  save_trigger = 0;
  fileopen = 0;
  std::memset(century, 0, sizeof century);
  std::memset(old_date, 0, sizeof old_date);
  std::memset(old_start_utc, 0, sizeof old_start_utc);
  rec_exists = 0;
  for (auto& line : st_list) line = {};
  st_sort.clear();
}
