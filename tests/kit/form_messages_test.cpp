// The message line of a form and its validation messages in the error window.
#include <gtest/gtest.h>

#include "form_support.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"

namespace {

using namespace kit;
using kit_test::FormKit;

constexpr int kErrRow = 24;  // the error window's default place: the last screen row

class FormMessages : public FormKit {
 protected:
  std::string err_line() { return kit_test::span(term, kErrRow, 0, 60); }
  static std::string padded(const std::string& s) { return s + std::string(60 - s.size(), ' '); }
};

TEST_F(FormMessages, ProtectedFieldRefusesTypingWithItsMessageUntilTheNextKey) {
  make_form();
  Field* a = fld_def(1, 10, nullptr, "XXXX", FT_TEXT, fm);
  fld_def(2, 10, nullptr, "XXXX", FT_TEXT, fm)->name = "b";
  sf_opt(SFO_PROTECTED, true, a);
  char rec[10] = "abc";
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  int beeps_before = 0;
  check([&] { beeps_before = term->beeps(); });
  term->push_key('x');
  check([&] {
    EXPECT_EQ(err_line(), padded("This is a protected field - no edit privileges"));
    EXPECT_EQ(term->beeps(), beeps_before + 1);
  });
  term->push_key(K_TAB);  // takes the message down and is handled as usual
  check([&] {
    EXPECT_EQ(err_line(), padded(""));
    EXPECT_EQ(_curfldp(fm)->name, "b");
  });
  term->push_key(K_F10);
  fm_proc(0, fm);
  EXPECT_STREQ(rec, "abc");
}

struct RangeCase {
  const char* name;
  int type;
  const char* picture;
  const char* low;
  const char* high;
  const char* typed;
  bool accepted;
};

class Ranges : public FormMessages, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(Ranges, AValueOutsideIsRefusedWithAClearMessage) {
  const RangeCase& c = GetParam();
  make_form();
  Field* f = fld_def(1, 10, nullptr, c.picture, c.type, fm);
  f->range = FieldRange{c.low, c.high};
  fld_def(2, 10, nullptr, "XX", FT_TEXT, fm)->name = "next";
  unsigned char rec[16] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  term->push_text(c.typed);
  term->push_key(K_TAB);
  const std::string message = std::string("The value must lie between ") + c.low + " and " + c.high;
  check([&] {
    EXPECT_EQ(_curfldp(fm)->name == "next", c.accepted);
    EXPECT_EQ(err_line(), padded(c.accepted ? "" : message));
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ranges,
    ::testing::Values(RangeCase{"int_inside", FT_INT16, "99", "1", "12", "12", true},
                      RangeCase{"int_above", FT_INT16, "99", "1", "12", "13", false},
                      RangeCase{"int_below", FT_INT16, "99", "1", "12", "0", false},
                      RangeCase{"text_inside", FT_TEXT, "XX", "AA", "MZ", "CD", true},
                      RangeCase{"text_above", FT_TEXT, "XX", "AA", "MZ", "NA", false},
                      RangeCase{"char_inside", FT_CHAR, "X", "A", "M", "C", true},
                      RangeCase{"char_above", FT_CHAR, "X", "A", "M", "Q", false},
                      RangeCase{"char_below", FT_CHAR, "X", "B", "M", "A", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormMessages, ANumberThatDoesNotFitIsRefused) {
  make_form();
  fld_def(1, 10, nullptr, "999999", FT_INT16, fm)->name = "n";
  std::int16_t rec = 7;
  ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
  term->push_keys({K_DELETE});  // "7" gone: the field is empty
  term->push_text("40000");
  term->push_key(K_TAB);
  check([&] { EXPECT_EQ(err_line(), padded("Not a valid number")); });
  term->push_keys({K_HOME, '1', K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_EQ(rec, 10000);
}

char g_msg[81];
std::int16_t report_twice(Form*) {
  std::snprintf(g_msg, sizeof g_msg, "%s", "first text");
  _kit_valmsg[VM_PROGRAM] = g_msg;
  _val_err = VM_PROGRAM;
  std::snprintf(g_msg, sizeof g_msg, "%s", "second text");
  _val_err = VM_PROGRAM;
  return 1;
}

TEST_F(FormMessages, ProgramMessageInSlot20IsShownWhenTheFormWaitsAndClearedByAKey) {
  make_form();
  Field* a = fld_def(1, 10, nullptr, "XXXX", FT_TEXT, fm);
  a->end.fn = report_twice;
  fld_def(2, 10, nullptr, "XXXX", FT_TEXT, fm);
  char rec[10] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  term->push_key(K_TAB);
  check([&] { EXPECT_EQ(err_line(), padded("second text")); });
  term->push_key('q');  // clears the message and types into the field as usual
  check([&] {
    EXPECT_EQ(err_line(), padded(""));
    EXPECT_EQ(_val_err, 0);
    EXPECT_EQ(at(2, 10, 4), "q   ");
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

// A callback that reports a message and asks for a move: the move is made first, the message
// shows when the form next waits, with one beep.
std::int16_t report_and_go_first(Form* fmp) {
  std::snprintf(g_msg, sizeof g_msg, "%s", "saved");
  _kit_valmsg[VM_PROGRAM] = g_msg;
  _val_err = VM_PROGRAM;
  sfm_nextitem(NAV_FIRST, fmp);
  return 1;
}

TEST_F(FormMessages, AMoveRequestedWithTheMessageIsMadeFirstThenTheMessageBeeps) {
  make_form();
  fld_def(1, 10, nullptr, "XXXX", FT_TEXT, fm)->name = "a";
  pb_def(3, 10, " Save ", report_and_go_first, fm)->name = "save";
  char rec[5] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  int beeps_before = 0;
  term->push_key(K_TAB);
  check([&] { beeps_before = term->beeps(); });
  term->push_key(K_ENTER);
  check([&] {
    EXPECT_EQ(_curfldp(fm)->name, "a");
    EXPECT_EQ(err_line(), padded("saved"));
    EXPECT_EQ(term->beeps(), beeps_before + 1);
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

TEST_F(FormMessages, ExitChecksEveryFieldAndTakesTheCursorToTheFirstRefused) {
  make_form();
  fld_def(1, 10, nullptr, "XX", FT_TEXT, fm)->name = "a";
  Field* n = fld_def(2, 10, nullptr, "99", FT_INT16, fm);
  n->name = "n";
  n->range = FieldRange{"1", "12"};
  struct {
    char a[3];
    std::int16_t n;
  } rec{"ab", 40};  // n was never entered and holds a value outside its range
  ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
  term->push_key(K_F10);
  check([&] {
    EXPECT_EQ(_curfldp(fm)->name, "n");
    EXPECT_EQ(err_line(), padded("The value must lie between 1 and 12"));
  });
  term->push_keys({K_HOME, '1', '2', K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_EQ(rec.n, 12);
}

TEST_F(FormMessages, MessageLineShowsTheMessageOfTheCurrentItem) {
  make_form();
  fm->msg_wnp = wn_def(23, 0, 1, 80, LA_MESSAGE, nullptr);
  fld_def(1, 10, nullptr, "XXXX", FT_TEXT, fm)->msg = "Key the station code";
  fld_def(2, 10, nullptr, "XXXX", FT_TEXT, fm);  // no message: the line is cleared
  char rec[10] = {};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  check([&] { EXPECT_EQ(kit_test::span(term, 23, 0, 22), "Key the station code  "); });
  term->push_key(K_TAB);
  check([&] { EXPECT_EQ(kit_test::span(term, 23, 0, 22), std::string(22, ' ')); });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_FALSE(wnisup(fm->msg_wnp));  // it was brought up for the form and goes with it
}

}  // namespace
