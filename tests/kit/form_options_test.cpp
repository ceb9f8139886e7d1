// Form options that change how keys act, skipped fields, and a form validation that refuses.
#include <gtest/gtest.h>

#include "form_support.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"

namespace {

using namespace kit;
using kit_test::FormKit;

struct OptionCase {
  const char* name;
  std::uint32_t options;
  std::vector<int> keys;
  const char* a;
  const char* b;
  const char* picture = "XXX";
};

class FormOptions : public FormKit, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(FormOptions, KeysActAsTheOptionsSay) {
  const OptionCase& c = GetParam();
  make_form();
  sfm_opt(c.options, true, fm);
  fld_def(1, 10, nullptr, c.picture, FT_TEXT, fm);
  fld_def(2, 10, nullptr, c.picture, FT_TEXT, fm);
  struct {
    char a[4];
    char b[4];
  } rec{"abc", "def"};
  if (std::string(c.picture) == "999") rec = {"123", "456"};
  ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
  for (int k : c.keys) term->push_key(k);
  term->push_key(K_F10);
  fm_proc(0, fm);
  EXPECT_STREQ(rec.a, c.a);
  EXPECT_STREQ(rec.b, c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormOptions,
    ::testing::Values(
        OptionCase{"plain_overwrites", 0, {'x', 'y'}, "xyc", "def"},
        OptionCase{"autotab_goes_on_when_full", FMO_AUTOTAB, {'x', 'y', 'z', 'q'}, "xyz", "qef"},
        OptionCase{"insert_from_the_start", FMO_INSERT, {K_DELETE, 'x'}, "xbc", "def"},
        OptionCase{"first_key_clears", FMO_CLRFIRST, {'x'}, "x", "def"},
        OptionCase{
            "a_move_first_keeps_the_text", FMO_CLRFIRST, {K_LEFT, K_RIGHT, 'x'}, "axc", "def"},
        OptionCase{"a_refused_first_key_keeps_the_text", FMO_CLRFIRST, {'x'}, "123", "456", "999"},
        OptionCase{"then_an_accepted_key_clears",
                   FMO_CLRFIRST,
                   {'x', '7', K_TAB, '8', '9'},
                   "7",
                   "89",
                   "999"},
        OptionCase{"readonly_refuses_typing", FMO_READONLY, {'x', K_TAB, 'y'}, "abc", "def"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormKit, TabPassesOverASkippedField) {
  make_form();
  fld_def(1, 10, nullptr, "XX", FT_TEXT, fm)->name = "a";
  sf_opt(SFO_SKIP, true, fld_def(2, 10, nullptr, "XX", FT_TEXT, fm));
  fld_def(3, 10, nullptr, "XX", FT_TEXT, fm)->name = "c";
  char rec[9] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  std::string after;
  term->push_key(K_TAB);
  check([&] { after = _curfldp(fm)->name; });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_EQ(after, "c");
}

int g_refusals = 0;
std::int16_t refuse_once(Form*) { return g_refusals++ == 0 ? 0 : 1; }

TEST_F(FormKit, FormValidationThatRefusesKeepsTheFormOpen) {
  make_form();
  fld_def(1, 10, nullptr, "XX", FT_TEXT, fm)->name = "a";
  fm->val.fn = refuse_once;
  char rec[3] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  g_refusals = 0;
  std::string after;
  term->push_keys({'k', K_F10});
  check([&] { after = _curfldp(fm)->name; });
  term->push_key(K_F10);
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_EQ(after, "a");  // the first exit was refused: the cursor is back in the field
  EXPECT_EQ(g_refusals, 2);
  EXPECT_STREQ(rec, "k");
}

TEST_F(FormKit, ANumberNeverSpillsOverItsField) {
  make_form();
  fld_def(0, 10, nullptr, "X", FT_TEXT, fm);  // the cursor starts here
  fld_def(1, 10, nullptr, "99", FT_INT16, fm);
  fld_def(1, 20, nullptr, "", FT_INT16, fm);  // a field with no room: bound, never shown
  unsigned char rec[6] = {};
  const std::int16_t wide = 12345, hidden = 7;
  std::memcpy(rec + 2, &wide, 2);
  std::memcpy(rec + 4, &hidden, 2);
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  check([&] {
    EXPECT_EQ(at(1, 10, 5), "**   ");
    EXPECT_EQ(at(1, 19, 3), "   ");
  });
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
}

TEST_F(FormKit, NumberFieldsShowAndStoreTheirValues) {
  make_form();
  fld_def(1, 10, nullptr, "99999", FT_INT16, fm);
  fld_def(2, 10, nullptr, "#9999999", FT_INT32, fm);
  // The 32-bit number is aligned to 2 like the 16-bit one: offsets 0 and 2.
  unsigned char rec[6];
  const std::int16_t small = -12;
  std::int32_t big = 123456;
  std::memcpy(rec, &small, 2);
  std::memcpy(rec + 2, &big, 4);
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  check([&] {
    EXPECT_EQ(at(1, 10, 5), "-12  ");
    EXPECT_EQ(at(2, 10, 8), "123456  ");
  });
  term->push_keys({K_TAB, '-', '7', K_DELETE, K_DELETE, K_DELETE, K_DELETE, K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  std::int16_t small_after = 0;
  std::memcpy(&small_after, rec, 2);
  std::memcpy(&big, rec + 2, 4);
  EXPECT_EQ(small_after, -12);
  EXPECT_EQ(big, -7);
}

}  // namespace

namespace {

TEST_F(FormKit, WithoutWrapTabOnTheLastItemStaysThereAndNoBeepKeepsQuiet) {
  make_form();
  fld_def(1, 10, nullptr, "9", FT_TEXT, fm)->name = "a";
  fld_def(2, 10, nullptr, "9", FT_TEXT, fm)->name = "b";
  char rec[4] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  sfm_opt(FMO_WRAP, false, fm);
  std::string after;
  term->push_keys({K_TAB, K_TAB});
  check([&] { after = _curfldp(fm)->name; });
  term->push_key('x');  // refused by the picture: a beep
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_EQ(after, "b");
  EXPECT_EQ(term->beeps(), 1);

  sfm_opt(FMO_NOBEEP, true, fm);
  term->push_keys({'x', K_ESC});
  fm_proc(0, fm);
  EXPECT_EQ(term->beeps(), 1);
}

}  // namespace
