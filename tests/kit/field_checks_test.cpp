// Values a field checks when it is left: a real day, a time of day, one of its list's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_support.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/memfile.hpp"
#include "kit/runtime_form.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "memfile_support.hpp"

using namespace kit;
using namespace kit_test;

namespace {

// Types a value into the first of two text fields, presses Tab, and checks whether the cursor
// moves on or stays put with a reason on the last row. Each case is one run: its value_format
// picks a date or time check, and an empty one limits the field to the values of a list file. Keys
// and checks are queued first; fm_proc then works through them in order until Esc ends the form.
struct CheckCase {
  const char* name;
  const char* picture;
  const char* format;  // value_format; "" with a list that holds the only values
  const char* typed;
  const char* message;  // "" when the value is taken
};

class FieldChecks : public FormKit, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FieldChecks, ARefusedValueKeepsTheCursorAndSaysWhy) {
  const CheckCase& c = GetParam();
  make_form();
  Field* f = fld_def(1, 10, "V:", c.picture, FT_TEXT, fm);
  // Tab needs a second field to go to: a taken value puts the cursor here, a refused one leaves it
  // on f.
  fld_def(2, 10, "W:", "XXXX", FT_TEXT, fm);
  f->value_format = c.format;
  kit_testing::ScratchDir dir;
  // The first word of a line is the value and the rest describes it, so the refusal of HP names
  // MB, IN, MM.
  MFile* lists = test::load_sized(dir.write("clist.txt", "*UNIT\nMB millibars\nIN inches\nMM\n"));
  ASSERT_NE(lists, nullptr);
  fm->clist_mfp = lists;
  if (*c.format == '\0') {
    f->clist.emplace();
    f->clist->section = "*UNIT";
    f->clist->flags = CL_ONLY;
  }
  term->push_text(c.typed);
  term->push_key(K_TAB);
  const bool refused = *c.message != '\0';
  // Runs inside fm_proc once the Tab is handled, so the locals it captures by reference must live
  // until that returns.
  check([&] {
    EXPECT_EQ(row(24), c.message);
    EXPECT_EQ(_curfldp(fm), refused ? f : fm->items[1].field.get()) << "where the cursor is";
  });
  // Esc ends the form even while a refused value stands in the field.
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  // Detached before the list is freed, so that the form keeps no pointer to freed memory.
  fm->clist_mfp = nullptr;
  mf_free(lists);
}

// The long dates test the century rule: 2000 divides by 400 and has a 29 February, 1900 divides by
// 100 but not by 400 and has none.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldChecks,
    ::testing::Values(
        CheckCase{"short_date_real", "999999", "YYMMDD", "960301", ""},
        CheckCase{"short_date_leap_day", "999999", "YYMMDD", "960229", ""},
        CheckCase{"short_date_no_leap_day", "999999", "YYMMDD", "950229",
                  "950229 is not a real day: YYMMDD, month 01-12 and a day that the month has"},
        CheckCase{"short_date_month_13", "999999", "YYMMDD", "961301",
                  "961301 is not a real day: YYMMDD, month 01-12 and a day that the month has"},
        CheckCase{"short_date_day_31_of_april", "999999", "YYMMDD", "960431",
                  "960431 is not a real day: YYMMDD, month 01-12 and a day that the month has"},
        CheckCase{"short_date_cut", "999999", "YYMMDD", "9603",
                  "9603 is not a real day: YYMMDD, month 01-12 and a day that the month has"},
        CheckCase{"long_date_real", "99999999", "YYYYMMDD", "19951115", ""},
        CheckCase{"long_date_2000_is_leap", "99999999", "YYYYMMDD", "20000229", ""},
        CheckCase{"long_date_1900_is_not", "99999999", "YYYYMMDD", "19000229",
                  "19000229 is not a real day: YYYYMMDD, month 01-12 and a day that the month has"},
        CheckCase{"long_date_day_0", "99999999", "YYYYMMDD", "19951100",
                  "19951100 is not a real day: YYYYMMDD, month 01-12 and a day that the month has"},
        CheckCase{"time_last_minute", "9999", "HHMM", "2359", ""},
        CheckCase{"time_midnight", "9999", "HHMM", "0000", ""},
        CheckCase{"time_hour_24", "9999", "HHMM", "2400",
                  "2400 is not a time of day: HHMM, hours 00-23 and minutes 00-59"},
        CheckCase{"time_minute_60", "9999", "HHMM", "1260",
                  "1260 is not a time of day: HHMM, hours 00-23 and minutes 00-59"},
        CheckCase{"empty_is_allowed", "999999", "YYMMDD", "", ""},
        CheckCase{"listed_value", "UU", "", "IN", ""},
        CheckCase{"value_not_listed", "UU", "", "HP", "HP is not one of MB, IN, MM (F2: the list)"},
        CheckCase{"no_list_value_empty", "UU", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
