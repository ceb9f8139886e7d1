// Leaving a form that saves: F10 saves, Esc and Quit ask after changes not saved; Alt and a
// selection letter press a button, a plain letter never; Enter in a region goes row by row.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "form_support.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"

using namespace kit;
using namespace kit_test;

namespace {

struct Rec {
  char a[5];
  char b[5];
};

std::deque<LeaveAnswer>& answers() {
  static std::deque<LeaveAnswer> queue;
  return queue;
}

LeaveAnswer answer_next(Form*) {
  trace().push_back("asked");
  if (answers().empty()) return LeaveAnswer::Back;
  const LeaveAnswer a = answers().front();
  answers().pop_front();
  return a;
}

// A save that works: the form is saved and left.
std::int16_t save_and_leave(Form* fmp) {
  trace().push_back("save");
  fm_saved(fmp);
  sfm_nextitem(NAV_QUIT, fmp);
  return 1;
}

// A save that works and keeps the form open; `fail_saves` makes it fail.
bool fail_saves = false;
std::int16_t save_and_stay(Form* fmp) {
  trace().push_back(fail_saves ? "save failed" : "save");
  if (!fail_saves) fm_saved(fmp);
  return 1;
}

std::int16_t request_quit(Form* fmp) {
  trace().push_back("quit");
  sfm_nextitem(NAV_QUIT, fmp);
  return 1;
}

class Leaving : public FormKit {
 protected:
  void SetUp() override {
    FormKit::SetUp();
    answers().clear();
    set_leave_question(answer_next);
  }
  void TearDown() override {
    set_leave_question(nullptr);
    FormKit::TearDown();
  }
  // Two fields A and B, Save and Quit; with FMO_SAVES unless told otherwise.
  void make_saving_form(bool saves = true) {
    make_form();
    fld_def(1, 10, "A:", "XXXX", FT_TEXT, fm);
    fld_def(2, 10, "B:", "XXXX", FT_TEXT, fm);
    pb_def(4, 4, " Save ", save_and_leave, fm)->selch_pos = 1;
    pb_def(4, 14, " Quit ", request_quit, fm)->selch_pos = 1;
    std::strcpy(rec.a, "old");
    std::strcpy(rec.b, "old");
    ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
    sfm_opt(FMO_SAVES, saves, fm);
  }
  Rec rec{};
};

struct LeaveCase {
  const char* name;
  std::vector<int> keys;
  std::vector<LeaveAnswer> answers;
  std::int16_t how_ended;
  std::vector<std::string> trace;
  const char* a;  // the record afterwards
};

class LeavingTable : public Leaving, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTable, AsksOnlyAfterChangesAndDoesWhatTheAnswerSays) {
  const LeaveCase& c = GetParam();
  make_saving_form();
  for (LeaveAnswer a : c.answers) answers().push_back(a);
  for (int k : c.keys) term->push_key(k);
  EXPECT_EQ(fm_proc(0, fm), c.how_ended);
  EXPECT_EQ(trace(), c.trace);
  EXPECT_STREQ(rec.a, c.a);
  EXPECT_TRUE(answers().empty()) << "an answer was not asked for";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeavingTable,
    ::testing::Values(
        LeaveCase{"nothing_changed_esc_leaves_at_once", {K_TAB, K_ESC}, {}, NAV_QUIT, {}, "old"},
        LeaveCase{"retyped_the_same_value_is_no_change",
                  {'o', 'l', 'd', K_TAB, K_ESC},
                  {},
                  NAV_QUIT,
                  {},
                  "old"},
        // A value changed and then typed back to what it was is no change either.
        LeaveCase{"changed_and_typed_back_is_no_change",
                  {'n', 'e', 'w', K_TAB, K_SHIFT_TAB, 'o', 'l', 'd', K_TAB, K_ESC},
                  {},
                  NAV_QUIT,
                  {},
                  "old"},
        LeaveCase{"typed_then_esc_leave",
                  {'n', 'e', 'w', K_ESC},
                  {LeaveAnswer::Leave},
                  NAV_QUIT,
                  {"asked"},
                  "old"},
        LeaveCase{"typed_then_esc_save",
                  {'n', 'e', 'w', K_ESC},
                  {LeaveAnswer::Save},
                  NAV_QUIT,
                  {"asked", "save"},
                  "new"},
        // Back: the cursor is where it was and the edit goes on (w replaces the o).
        LeaveCase{"typed_then_esc_back_then_leave",
                  {'n', 'e', K_ESC, 'w', K_TAB, K_ESC},
                  {LeaveAnswer::Back, LeaveAnswer::Leave},
                  NAV_QUIT,
                  {"asked", "asked"},
                  "new"},
        LeaveCase{"copied_then_quit_button_asks",
                  {'n', 'e', 'w', K_TAB, K_TAB, K_TAB, K_ENTER},
                  {LeaveAnswer::Leave},
                  NAV_QUIT,
                  {"quit", "asked"},
                  "new"},
        LeaveCase{
            "f10_saves_without_asking", {'n', 'e', 'w', K_F10}, {}, NAV_QUIT, {"save"}, "new"},
        LeaveCase{"saved_then_nothing_left_to_ask",
                  {'n', 'e', 'w', K_ALT('s')},
                  {},
                  NAV_QUIT,
                  {"save"},
                  "new"}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer Save leaves the form once it is saved, also when its Save keeps it open; a
// save that fails keeps it, and the question comes again.
TEST_F(Leaving, SaveAnsweredLeavesWhenTheSaveWorked) {
  make_saving_form();
  fm->items[2].field->act.fn = save_and_stay;
  for (const bool fails : {false, true}) {
    fail_saves = fails;
    trace().clear();
    answers().assign({LeaveAnswer::Save, LeaveAnswer::Leave});
    term->push_keys({fails ? 'y' : 'x', K_ESC});  // a change each time
    if (fails) term->push_key(K_ESC);
    EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
    EXPECT_EQ(trace(), fails ? (std::vector<std::string>{"asked", "save failed", "asked"})
                             : (std::vector<std::string>{"asked", "save"}));
    EXPECT_EQ(answers().size(), fails ? 0u : 1u);
  }
  fail_saves = false;
  answers().clear();
}

TEST_F(Leaving, AFormThatDoesNotSaveLeavesByF10AndEscWithoutAsking) {
  make_saving_form(false);
  term->push_keys({'n', 'e', 'w', K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec.a, "new");
  term->push_keys({'x', K_TAB, K_ESC});
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_TRUE(trace().empty());
}

// What a form run from within another changed counts as a change of that other form.
TEST_F(Leaving, ChangesInAFormRunFromWithinCountForTheCaller) {
  make_saving_form();
  static Form* inner = nullptr;
  inner = fm_def(6, 20, 5, 30, LA_FORM, _bdr_sln);
  fld_def(1, 2, "W:", "XXXX", FT_TEXT, inner);
  fm->items[0].field->end.fn = [](Form*) -> std::int16_t {
    if (_ki_last != K_ESC) fm_proc(0, inner);
    return 1;
  };
  // Into the inner form by leaving A unchanged; type there, F10 back; then Esc asks.
  term->push_keys({K_TAB, 'r', 'a', 'i', 'n', K_F10, K_ESC});
  answers().push_back(LeaveAnswer::Leave);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(trace(), (std::vector<std::string>{"asked"}));
  fm_free(inner);
  inner = nullptr;
}

TEST_F(Leaving, APlainLetterOnAButtonIsRefusedAndAltWithItsLetterPressesIt) {
  make_saving_form(false);
  // On Save, q and s are refused with a beep; in a field they are typed, never pressed.
  term->push_keys({K_TAB, K_TAB, 'q', 's', K_SHIFT_TAB, 's', 'q'});
  check([&] {
    EXPECT_TRUE(trace().empty());
    EXPECT_EQ(term->beeps(), 2);
    EXPECT_EQ(at(2, 10, 4), "sqd ");
  });
  term->push_key(K_ALT('Q'));
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(trace(), (std::vector<std::string>{"quit"}));
}

TEST_F(FormKit, EnterInARegionGoesToTheNextRowAndFromTheLastToTheNextItem) {
  make_form();
  Region* reg = add_text_region(1, 2, 3, 20, 3, 10);
  (void)reg;
  fld_def(5, 10, "After:", "XXXX", FT_TEXT, fm);
  term->push_keys({'a', K_ENTER, 'b', K_ENTER, 'c', K_ENTER, 'd'});
  check([&] {
    EXPECT_EQ(at(1, 2, 3) + at(2, 2, 3) + at(3, 2, 3), "a  b  c  ");
    EXPECT_EQ(at(5, 10, 4), "d   ");
  });
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
}

}  // namespace
