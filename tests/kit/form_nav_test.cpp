// Moving through a form, leaving it, the callbacks' order and the navigation requests.
#include <gtest/gtest.h>

#include <algorithm>
#include "form_support.hpp"

#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"

namespace {

using namespace kit;
using kit_test::FormKit;
using kit_test::trace;

struct TwoTexts {
  char a[5];
  char b[5];
};

class FormNav : public FormKit {
 protected:
  // Two text fields a and b of 4 characters and, when asked, a push button "ok" after them.
  void build(Callback button = nullptr) {
    make_form();
    fld_def(1, 10, "A:", "XXXX", FT_TEXT, fm)->name = "a";
    fld_def(2, 10, "B:", "XXXX", FT_TEXT, fm)->name = "b";
    if (button) pb_def(4, 10, " OK ", button, fm)->name = "ok";
    ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
  }
  TwoTexts rec{"old", "old"};
};

struct OrderCase {
  const char* name;
  std::vector<int> keys;
  std::int16_t how;
  std::vector<std::string> calls;
};

class CallbackOrder : public FormNav, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CallbackOrder, BeginValidateEndInOrder) {
  const OrderCase& c = GetParam();
  build();
  kit_test::note_everything(fm);
  for (int k : c.keys) term->push_key(k);
  EXPECT_EQ(fm_proc(0, fm), c.how);
  EXPECT_EQ(trace(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CallbackOrder,
    ::testing::Values(
        OrderCase{"tab_then_esc",
                  {K_TAB, K_ESC},
                  NAV_QUIT,
                  {"form-beg", "beg:a", "val:a", "end:a", "beg:b", "end:b", "form-end"}},
        OrderCase{"esc_runs_end_functions",
                  {K_ESC},
                  NAV_QUIT,
                  {"form-beg", "beg:a", "end:a", "form-end"}},
        OrderCase{"f10_validates_and_ends",
                  {K_F10},
                  NAV_EXIT,
                  {"form-beg", "beg:a", "val:a", "end:a", "form-end"}},
        OrderCase{"shift_tab_wraps_to_last",
                  {K_SHIFT_TAB, K_ESC},
                  NAV_QUIT,
                  {"form-beg", "beg:a", "val:a", "end:a", "beg:b", "end:b", "form-end"}},
        OrderCase{"up_down_move",
                  {K_DOWN, K_UP, K_ESC},
                  NAV_QUIT,
                  {"form-beg", "beg:a", "val:a", "end:a", "beg:b", "val:b", "end:b", "beg:a",
                   "end:a", "form-end"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CopyCase {
  const char* name;
  std::vector<int> keys;
  const char* a;
  const char* b;
};

class CopyRules : public FormNav, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyRules, WhatReachesTheRecord) {
  const CopyCase& c = GetParam();
  build();
  for (int k : c.keys) term->push_key(k);
  fm_proc(0, fm);
  EXPECT_STREQ(rec.a, c.a);
  EXPECT_STREQ(rec.b, c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CopyRules,
    ::testing::Values(
        // Esc: the field being edited is not copied; one left earlier keeps its copy.
        CopyCase{"esc_drops_the_field_being_edited", {'x', K_TAB, 'y', K_ESC}, "xld", "old"},
        CopyCase{"f10_copies_the_field_being_edited", {'x', K_TAB, 'y', K_F10}, "xld", "yld"},
        CopyCase{"esc_at_once_changes_nothing", {'x', K_ESC}, "old", "old"},
        CopyCase{"enter_leaves_and_copies", {K_END, 'z', K_ENTER, K_ESC}, "oldz", "old"}),
    [](const auto& info) { return std::string(info.param.name); });

// A push button whose callback makes a navigation request, or returns a result.
std::int16_t g_request = 0;
std::int16_t g_result = 1;
std::int16_t button_cb(Form* fmp) {
  trace().push_back("press");
  if (g_request) sfm_nextitem(g_request, fmp);
  return g_result;
}

struct ButtonCase {
  const char* name;
  std::int16_t request;
  std::int16_t result;
  std::int16_t how;       // how the form was left
  const char* cursor_on;  // the field the cursor is on after the press ("" if ended)
};

class ButtonResults : public FormNav, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonResults, EndTheFormOrGoOn) {
  const ButtonCase& c = GetParam();
  g_request = c.request;
  g_result = c.result;
  build(button_cb);
  std::string after;
  bool went_on = false;
  // 'x' in a, Tab, Tab to the button, Enter presses it.
  term->push_keys({'x', K_TAB, 'y', K_TAB, K_ENTER});
  term->push_check([&] {
    went_on = true;
    Field* f = _curfldp(fm);
    after = f ? f->name : "";
  });
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), c.how);
  EXPECT_EQ(went_on, *c.cursor_on != '\0') << "the form waited for another key";
  EXPECT_EQ(after, c.cursor_on);
  term->clear_script();        // a form that ended never got to the check or the Esc
  EXPECT_STREQ(rec.a, "xld");  // left by Tab before the press
  EXPECT_STREQ(rec.b, "yld");
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "press"), 1);
  g_request = 0;
  g_result = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonResults,
    ::testing::Values(ButtonCase{"result_0_ends", 0, 0, 0, ""},
                      ButtonCase{"result_32001_exits", 0, NAV_EXIT, NAV_EXIT, ""},
                      ButtonCase{"result_32002_quits", 0, NAV_QUIT, NAV_QUIT, ""},
                      ButtonCase{"result_1_goes_on", 0, 1, NAV_QUIT, "ok"},
                      ButtonCase{"result_minus_2_goes_on", 0, -2, NAV_QUIT, "ok"},
                      ButtonCase{"request_quit", NAV_QUIT, 1, NAV_QUIT, ""},
                      ButtonCase{"request_exit", NAV_EXIT, 1, NAV_EXIT, ""},
                      ButtonCase{"request_first_item", NAV_FIRST, 1, NAV_QUIT, "a"},
                      ButtonCase{"request_stay", NAV_STAY, 1, NAV_QUIT, "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

std::int16_t two_requests(Form* fmp) {
  sfm_nextitem(NAV_QUIT, fmp);
  sfm_nextitem(NAV_FIRST, fmp);  // replaces the quit
  return 1;
}

TEST_F(FormNav, ALaterRequestReplacesAnEarlierOne) {
  build(two_requests);
  std::string after;
  term->push_keys({K_TAB, K_TAB, K_ENTER});
  term->push_check([&] { after = _curfldp(fm)->name; });
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(after, "a");
}

std::int16_t stay_in_a(Form* fmp) {
  if (_curfldp(fmp)->name == "a") sfm_nextitem(NAV_STAY, fmp);
  return 1;
}

TEST_F(FormNav, StayRequestedByAnEndFunctionKeepsTheCursorInTheField) {
  build();
  fm->items[0].field->end.fn = stay_in_a;
  fm->items[0].field->beg.fn = kit_test::note_beg;
  std::string after;
  term->push_keys({'q', K_TAB});
  term->push_check([&] { after = _curfldp(fm)->name; });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_EQ(after, "a");
  EXPECT_STREQ(rec.a, "qld");  // left and copied, then entered again
  EXPECT_EQ(trace(), (std::vector<std::string>{"beg:a", "beg:a"}));
}

char g_seen[8];
std::int16_t peek_value(Form* fmp) {
  fld_get(g_seen, _curfldp(fmp), fmp);
  return 1;
}

TEST_F(FormNav, FldGetGivesWhatWasTypedBeforeItIsCopied) {
  build(peek_value);
  std::memset(g_seen, 0, sizeof g_seen);
  fm->items[0].field->val.fn = peek_value;  // runs after the copy: sees the same
  fm->items[0].field->beg.fn = nullptr;
  term->push_keys({'n', 'e', 'w', K_DELETE});
  term->push_check([&] {
    fld_get(g_seen, fm->items[0].field.get(), fm);
    EXPECT_STREQ(g_seen, "new");  // still only in the edit, not in the record
    EXPECT_STREQ(rec.a, "old");
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_STREQ(rec.a, "old");
}

TEST_F(FormNav, MouseClickMovesTheCursorAndPressesAButton) {
  build(button_cb);
  std::string after;
  term->push_click(srow(2), scol(11));
  term->push_check([&] { after = _curfldp(fm)->name; });
  term->push_key('z');
  term->push_click(srow(4), scol(11));  // the button: pressed
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_EQ(after, "b");
  EXPECT_STREQ(rec.b, "ozd");  // typed where the click put the cursor, the field's 2nd column
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "press"), 1);
}

TEST_F(FormNav, ExitGoesOnToTheNextFormOfTheChainQuitDoesNot) {
  build();
  Form* second = fm_def(5, 5, 5, 30, LA_FORM, nullptr);
  char rec2[5] = "two";
  fld_def(0, 0, nullptr, "XXXX", FT_TEXT, second);
  ASSERT_TRUE(bind_record(second, rec2, sizeof rec2));
  fm->next_fmp = second;
  term->push_keys({'1', K_F10, '2', K_F10});
  EXPECT_EQ(fm_chain(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec.a, "1ld");
  EXPECT_STREQ(rec2, "2wo");
  term->push_keys({'3', K_ESC});
  EXPECT_EQ(fm_chain(0, fm), NAV_QUIT);  // the second form is not run: no key for it left
  EXPECT_STREQ(rec2, "2wo");
  EXPECT_EQ(term->pending_keys(), 0u);
  fm_free(second);
}

}  // namespace

namespace {

std::int16_t note_save(Form*) {
  trace().push_back("save");
  return 1;
}
std::int16_t note_quit(Form*) {
  trace().push_back("quit");
  return NAV_QUIT;
}

TEST_F(FormKit, PushButtonsShowBoxAndSelectionCharacterAndAnswerToIt) {
  make_form();
  Field* save = pb_def(2, 4, " Save ", note_save, fm);
  save->selch_pos = 1;
  save->has_box = true;
  save->box_top = 1;
  save->box_left = 3;
  save->box_bottom = 3;
  save->box_right = 10;
  Field* quit = pb_def(2, 14, " Quit ", note_quit, fm);
  quit->selch_pos = 1;
  check([&] {
    EXPECT_EQ(at(1, 3, 8), "┌──────┐");
    EXPECT_EQ(at(2, 3, 8), "│ Save │");
    // The cursor is on Save: all of it active. Quit shows its Q apart.
    EXPECT_EQ(term->attr_at(srow(2), scol(5)), display_attr(LA_BUTTON_HI));
    EXPECT_EQ(term->attr_at(srow(2), scol(15)), display_attr(LA_SELCHAR));
    EXPECT_EQ(term->attr_at(srow(2), scol(16)), display_attr(LA_BUTTON));
    // The cursor stands on the button's selection character, not on the blank before it.
    EXPECT_EQ(term->cursor().row, srow(2));
    EXPECT_EQ(term->cursor().col, scol(5));
  });
  // A plain letter on a button is refused, Quit's own too; Alt and Quit's selection
  // character, from the Save button, moves there and presses it.
  term->push_keys({'q', 's', K_ALT('q')});
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(trace(), (std::vector<std::string>{"quit"}));
  trace().clear();
  // Space does not press the button the cursor is on either: the last row says what does.
  term->push_key(K_SPACE);
  check(
      [&] { EXPECT_EQ(kit_test::span(term, 24, 0, 36), "Save: Enter presses it, Tab moves on"); });
  term->push_keys({K_ENTER, K_ALT('Q')});
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(trace(), (std::vector<std::string>{"save", "quit"}));
}

}  // namespace

namespace {

TEST_F(FormKit, TheLoopStartsAtTheItemAskedForAndRefusesWhatIsNoDataForm) {
  make_form();
  fld_def(1, 10, nullptr, "XX", FT_TEXT, fm)->name = "a";
  fld_def(2, 10, nullptr, "XX", FT_TEXT, fm)->name = "b";
  std::string first;
  check([&] { first = _curfldp(fm)->name; });
  term->push_key(K_ESC);
  fm_proc(1, fm);
  EXPECT_EQ(first, "b");

  kit_clear_error();
  Form menu(FM_MENU);
  term->push_key(K_ENTER);  // for the error pop-up, which waits for a key
  EXPECT_EQ(fm_proc(0, &menu), NAV_QUIT);
  EXPECT_EQ(kit_last_error(), KE_WRONGKIND);
  EXPECT_EQ(term->pending_keys(), 0u);
  kit_clear_error();
}

}  // namespace
