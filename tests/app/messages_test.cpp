/*
 * Checks how the program tells the user something: an error text in a form's error window, a
 * pop-up, or a status text on the last row. Most tests queue keys and checks on the scripted
 * terminal first and then start a form or a pop-up, which takes them in order. A check therefore
 * sees the screen as it stands when the next key is awaited, and one queued after the form has
 * started comes too late. Error hands its text over through kit globals, which outlive a form and
 * have to be reset between tests.
 */
#include "program/messages.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/kit.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

// The hooks are given just a name, so the calls are gathered here at file level; a test that
// compares the list has to clear it first.
std::vector<std::string> hook_calls;
void record_entry(const char* name) { hook_calls.push_back(std::string("in ") + name); }
void record_exit(const char* name) { hook_calls.push_back(std::string("out ") + name); }

class ErrorTest : public kit_testing::ScriptKit {
 protected:
  // Error leaves _val_err at 20. It is a global of the kit, so without this reset the next test
  // would start with an error pending.
  void TearDown() override {
    kit::_val_err = 0;
    ScriptKit::TearDown();
  }
};

TEST_F(ErrorTest, PutsTheFormattedTextIntoSlotTwentyAndCallsTheHooks) {
  hook_calls.clear();
  kit::_finitfp = record_entry;
  kit::_fexitfp = record_exit;
  const std::string name(42, 'N');
  Error("%s not found.", name.c_str());
  // The hooks are put back before the checks, so that nothing after Error, here or in a later
  // test, still appends to hook_calls.
  kit::_finitfp = kit::no_hook;
  kit::_fexitfp = kit::no_hook;
  EXPECT_EQ(kit::_val_err, 20);
  EXPECT_EQ(std::string(kit::_kit_valmsg[20]), name + " not found.")
      << "a 42-character name is shown whole";
  EXPECT_EQ(hook_calls, (std::vector<std::string>{"in Error", "out Error"}));
}

TEST_F(ErrorTest, CutsAt79AndKeepsOnlyTheLastText) {
  Error("%s", std::string(150, 'x').c_str());
  EXPECT_EQ(std::string(kit::_kit_valmsg[20]), std::string(79, 'x'));
  // The second text has 25 characters against the 79 before it: no x may remain behind it, so the
  // slot is replaced and not overwritten in part.
  Error("%s  is an invalid value ", "WGS");
  EXPECT_EQ(std::string(kit::_kit_valmsg[20]), "WGS  is an invalid value ");
}

TEST_F(ErrorTest, IsShownInTheErrorWindowOfTheRunningForm) {
  kit::Form* form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
  kit::pb_def(
      1, 2, " Check ",
      [](kit::Form*) -> std::int16_t {
        Error("%s not found.", "P.BFL");
        return 1;
      },
      form);
  term->push_key(kit::K_ENTER);
  term->push_check([&] { EXPECT_EQ(row(24), "P.BFL not found."); });
  term->push_key(kit::K_ESC);
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, form);
  kit::fm_free(form);
}

// Both calls happen within one press of the button, before the form reads another key, so the
// first text has no moment in which it could be seen.
TEST_F(ErrorTest, TwoCallsBeforeTheNextKeyShowOnlyTheSecond) {
  kit::Form* form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
  kit::pb_def(
      1, 2, " Check ",
      [](kit::Form*) -> std::int16_t {
        Error("%s not found.", "A-LONG-FILE-NAME-THAT-IS-NOT-THERE.BFL");
        Error("%s  is an invalid value ", "WGS");
        return 1;
      },
      form);
  term->push_key(kit::K_ENTER);
  term->push_check([&] {
    kit::refresh();
    // The text fills 25 columns and the 15 blanks make up 40. The first message has 49 characters,
    // so a row not cleared under the second would show its remains in columns 25 to 39.
    EXPECT_EQ(term->line(24).substr(0, 40), "WGS  is an invalid value " + std::string(15, ' '));
  });
  term->push_key(kit::K_ESC);
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, form);
  kit::fm_free(form);
}

// The program's pop-up is the kit's own message box: a text shown by error_popup looks,
// cell by cell, as the kit shows the same text for a kit error, and the screen comes back.
TEST_F(ErrorTest, ThePopupIsTheKitsErrorPopup) {
  // Gives the screen something under the pop-ups, so that the comparison with `before` at the end
  // shows whether each one restored what it covered.
  kit::Window* back = kit::wn_def(1, 0, 23, 80, kit::LA_BACKGROUND, nullptr);
  ASSERT_NE(back, nullptr);
  back->up();
  kit::refresh();
  const std::string before = term->text();
  struct Shown {
    std::string text;
    std::vector<std::vector<kit::Attr>> attributes;
  };
  // Must be called before the pop-up it photographs, since the pop-up does not return until it has
  // its key. The check fills `shown` by reference during that wait, and the blank then ends it.
  auto take = [this](Shown& shown) {
    term->push_check([this, &shown] {
      shown.text = term->text();
      for (int row = 0; row < kit::SCREEN_ROWS; ++row)
        shown.attributes.push_back(term->attr_row(row));
    });
    term->push_key(' ');
  };
  Shown by_kit, by_program;
  take(by_kit);
  kit::kit_error(kit::KE_NOFORM, "gps_menu");
  kit::kit_clear_error();  // said in the pop-up; not again on standard error at the end
  take(by_program);
  error_popup("Form not found in the library: gps_menu");

  // Ties the comparison to the expected text: two captures that both missed the message could
  // otherwise still be equal.
  EXPECT_NE(by_kit.text.find("Form not found in the library: gps_menu"), std::string::npos)
      << by_kit.text;
  EXPECT_EQ(by_program.text, by_kit.text);
  EXPECT_EQ(by_program.attributes, by_kit.attributes);
  kit::refresh();
  EXPECT_EQ(term->text(), before);
  kit_testing::expect_script_read_whole(*term, "the pop-ups");
  kit::wn_free(back);
}

// A failure reported while a field is left: by Tab the form goes on and its error window
// shows the text; by Esc the form ends at once, so the text is said in a pop-up first.
TEST_F(ErrorTest, AFailureReportedWhileAFormIsLeftByEscIsSaidAtOnce) {
  for (const int leave_key : {kit::K_TAB, kit::K_ESC}) {
    kit::Form* form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    kit::Field* name = kit::fld_def(1, 2, nullptr, "XXXX", kit::FT_TEXT, form);
    name->end.fn = [](kit::Form* fmp) -> std::int16_t {
      report_failure(fmp, "P.BFL: 2 long line(s) cut to 80 columns");
      return 1;
    };
    kit::fld_def(2, 2, nullptr, "XXXX", kit::FT_TEXT, form);
    char rec[10] = {};
    ASSERT_TRUE(kit::bind_record(form, rec, sizeof rec));
    // Set from inside the queued check. If Esc ended the form without a pop-up, no further key
    // would be awaited and the expectations in the check would not be reached; the flag makes that
    // a failure.
    bool shown = false;
    term->push_key(leave_key);
    term->push_check([&] {
      shown = true;
      kit::refresh();
      // The prompt tells the two ways apart: find gives row -1 when the text is absent, as it must
      // be after Tab.
      const bool popup = term->find("Press any key to continue").row != -1;
      EXPECT_EQ(popup, leave_key == kit::K_ESC) << term->text();
      EXPECT_NE(term->find("P.BFL: 2 long line(s) cut to 80 columns").row, -1) << term->text();
    });
    term->push_key(kit::K_ESC);  // passes the pop-up, or leaves the form
    kit::fm_proc(0, form);
    kit::fm_free(form);
    EXPECT_TRUE(shown) << "the text was never on the screen";
  }
}

// A form with a message line and two push buttons; the first runs `action`.
struct MessageForm {
  kit::Form* form;
  // A null `first_msg` leaves the first button without a message, so that nothing is there to
  // replace a status text. The object frees its form when it goes out of scope and must therefore
  // not be copied.
  MessageForm(kit::Callback action, const char* first_msg) {
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    kit::Field* first = kit::pb_def(1, 2, " Act ", action, form);
    if (first_msg) first->msg = first_msg;
    kit::pb_def(
        1, 12, " Other ", [](kit::Form*) -> std::int16_t { return 1; }, form);
  }
  ~MessageForm() { kit::fm_free(form); }
};

class StatusTest : public kit_testing::ScriptKit {};

// By the time the form waits for the key after Enter, the button's own message is already back.
TEST_F(StatusTest, AtOnceGivesTheItemsMessageBack) {
  MessageForm f(
      [](kit::Form* fmp) -> std::int16_t {
        status_message(fmp, "Information saved at this time, press any key to continue",
                       LineBack::AtOnce);
        return 1;
      },
      "Save");
  term->push_key(kit::K_ENTER);
  term->push_check([&] { EXPECT_EQ(row(24), "Save"); });
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, f.form);
}

TEST_F(StatusTest, WithoutAnItemMessageTheTextStays) {
  MessageForm f(
      [](kit::Form* fmp) -> std::int16_t {
        status_message(fmp, "bfile has been created at this time", LineBack::AtOnce);
        return 1;
      },
      nullptr);
  term->push_key(kit::K_ENTER);
  term->push_check([&] { EXPECT_EQ(row(24), "bfile has been created at this time"); });
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, f.form);
}

TEST_F(StatusTest, UntilCursorMovesKeepsTheTextUntilTheNextItemsMessage) {
  MessageForm f(
      [](kit::Form* fmp) -> std::int16_t {
        status_message(fmp, "Sorting is complete.", LineBack::UntilCursorMoves);
        return 1;
      },
      "Sort");
  // The constructor gives a message to the first button at most. The second needs one here,
  // because it is this message that replaces the status text when Tab moves the cursor.
  f.form->items[1].field->msg = "Quit";
  term->push_key(kit::K_ENTER);
  term->push_check([&] { EXPECT_EQ(row(24), "Sorting is complete."); });
  term->push_key(kit::K_TAB);
  term->push_check([&] { EXPECT_EQ(row(24), "Quit"); });
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, f.form);
  // A line that was off screen goes off again at once.
  kit::Form* form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
  form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
  status_message(form, "Sorting is complete.", LineBack::UntilCursorMoves);
  EXPECT_FALSE(kit::wnisup(form->msg_wnp));
  kit::fm_free(form);
}

TEST_F(StatusTest, AfterKeyHoldsTheTextForOneKey) {
  MessageForm f(
      [](kit::Form* fmp) -> std::int16_t {
        status_message(fmp, "BFILE has been sent to the printer.  Press any key to continue.",
                       LineBack::AfterKey);
        return 1;
      },
      "Print");
  term->push_key(kit::K_ENTER);
  term->push_check([&] {
    EXPECT_EQ(row(24), "BFILE has been sent to the printer.  Press any key to continue.");
  });
  // This key is taken by the wait inside status_message, while the action is still running; the
  // item's message returns after it.
  term->push_key('x');
  term->push_check([&] { EXPECT_EQ(row(24), "Print"); });
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, f.form);
}

TEST_F(StatusTest, OffScreenWindowGoesOffAgainAndNestedRunsWhileTheTextStands) {
  kit::Form* form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
  form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
  bool ran = false;
  // The nested function runs before status_message returns, so it can set `ran` by reference; the
  // flag proves that its check of the row was made.
  status_message(form, "Press <ESC> to exit.", LineBack::AfterNested, [&] {
    ran = true;
    EXPECT_EQ(row(24), "Press <ESC> to exit.");
  });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(kit::wnisup(form->msg_wnp));
  EXPECT_EQ(row(24), "");
  kit::fm_free(form);
}

TEST_F(StatusTest, AMenuWithoutMessageLineGetsOneOnTheLastRowForTheTime) {
  {
    // The line lasts as long as this object: the inner braces end it, and the row is expected to
    // be blank again after them.
    StatusLine line(nullptr, "BFILE is now being compiled. This will take a few seconds.");
    EXPECT_EQ(row(24), "BFILE is now being compiled. This will take a few seconds.");
    line.replace("Done");
    EXPECT_EQ(row(24), "Done");
  }
  EXPECT_EQ(row(24), "");
}

}  // namespace
