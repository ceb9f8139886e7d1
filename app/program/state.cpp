#include "program/state.hpp"

#include <cstring>
#include <type_traits>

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

std::int16_t save_trigger;
std::int16_t fileopen;
char century[3];
char old_date[7];
char old_start_utc[5];
std::int16_t rec_exists;
StationList st_list[ST_LIST_MAX];
std::vector<StationSort> st_sort;

namespace {

// Every byte, the padding too: a form sees its record as bytes, and `= {}` need not clear the
// padding (clang leaves the tail byte of SORTFRM as it was).
template <typename T>
void clear_record(T& record) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(&record, 0, sizeof record);
}

}  // namespace

void reset_program_state() {
  clear_record(nwprjfrm);
  clear_record(retrvfrm);
  clear_record(savefrm);
  clear_record(sfilefrm);
  clear_record(b_file);
  clear_record(r_b_file);
  clear_record(instrfrm);
  clear_record(rinstrfm);
  clear_record(sortfrm);
  clear_record(weathrfm);
  if (tempf != nullptr) std::fclose(tempf);
  tempf = nullptr;
  save_trigger = 0;
  fileopen = 0;
  std::memset(century, 0, sizeof century);
  std::memset(old_date, 0, sizeof old_date);
  std::memset(old_start_utc, 0, sizeof old_start_utc);
  rec_exists = 0;
  clear_record(st_list);
  st_sort.clear();
}
