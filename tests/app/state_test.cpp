/*
 * Fills the program's global records, flags, strings and station lists with leftovers, calls
 * reset_program_state once, and checks that each is zero, null or empty again.
 */
#include "program/state.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Looks at every byte, so text left behind a terminator counts: "\0xx" fails here though it reads
// as an empty string.
template <typename T>
bool all_zero(const T& object) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&object);
  for (std::size_t i = 0; i < sizeof object; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

TEST(ProgramState, ResetClearsEverything) {
  std::memset(&nwprjfrm, 'x', sizeof nwprjfrm);
  std::memset(&b_file, 'x', sizeof b_file);
  std::memset(&weathrfm, 'x', sizeof weathrfm);
  std::memset(&retrvfrm, 'x', sizeof retrvfrm);
  std::memset(&savefrm, 'x', sizeof savefrm);
  std::memset(&r_b_file, 'x', sizeof r_b_file);
  std::memset(&instrfrm, 'x', sizeof instrfrm);
  std::memset(&rinstrfm, 'x', sizeof rinstrfm);
  std::memset(&sortfrm, 'x', sizeof sortfrm);
  sfilefrm.no_data = 7;
  // A stream must really be open here; with tempf already null, the null check after the reset
  // would prove nothing.
  tempf = std::tmpfile();
  ASSERT_NE(tempf, nullptr);
  save_trigger = fileopen = rec_exists = 1;
  std::strcpy(century, "19");
  std::strcpy(old_date, "960301");
  std::strcpy(old_start_utc, "1230");
  // An entry far down the list, so clearing only the first ones is not enough to pass.
  std::strcpy(st_list[699].full_rec, "0012 STATION");
  st_sort.resize(2);
  std::strcpy(st_sort[0].full80, "      *80*0012");

  reset_program_state();

  EXPECT_TRUE(all_zero(nwprjfrm) && all_zero(b_file) && all_zero(weathrfm) && all_zero(retrvfrm) &&
              all_zero(savefrm) && all_zero(r_b_file) && all_zero(instrfrm) && all_zero(rinstrfm) &&
              all_zero(sortfrm) && all_zero(sfilefrm));
  EXPECT_EQ(tempf, nullptr);
  EXPECT_EQ(save_trigger, 0);
  EXPECT_EQ(fileopen, 0);
  EXPECT_EQ(rec_exists, 0);
  EXPECT_TRUE(all_zero(century) && all_zero(old_date) && all_zero(old_start_utc));
  EXPECT_TRUE(all_zero(st_list));
  EXPECT_TRUE(st_sort.empty());
}

}  // namespace
