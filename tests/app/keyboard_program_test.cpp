// The whole program at the keyboard: forms that save ask before changes are dropped and save
// by F10, typing never presses a button, checks on leaving a field, what was done stands on
// the last row, and the bar says which BFILE is open and whether it holds unwritten changes.
#include <gtest/gtest.h>

#include <string>

#include "kit_testing/scratch_dir.hpp"
#include "program/state.hpp"
#include "program_run.hpp"
#include "records/form_records.hpp"

namespace {

constexpr char kQuestion[] = "What was changed here has not been saved.";
constexpr char kHeaderSaved[] =
    "Information saved at this time, press any key to continue (4 header records)";

class Keyboard : public ProgramRun {
 protected:
  std::size_t temp_size() { return kit_testing::read_whole(dir.file("temp")).size(); }
  // The right end of the menu bar.
  void expect_bar_note(const std::string& note) {
    term->push_check([this, note] {
      const std::string bar = term->line(0);
      EXPECT_EQ(bar.substr(bar.size() - note.size() - 1), note + " ") << bar;
    });
  }
  void expect_last_row(const std::string& text) {
    term->push_check(
        [this, text] { EXPECT_EQ(term->line(24).substr(0, text.size()), text) << screen(); });
  }
  // The header's date created, and a datum from its list (a header is saved only with one).
  void date_and_datum() {
    type("19951115");
    tab_to("nwprjfrm", "datum_name");
    key(kit::K_F2);
    key(kit::K_DOWN);
    key(kit::K_ENTER);
  }
  // Occupation - Enter or edit, F10 on to b_file, Tab on to its item `item`.
  void occupation_form(const char* item) {
    menu('O', 'E');
    key(kit::K_F10);
    tab_to("b_file", item);
  }
};

struct HeaderLeaveCase {
  const char* name;
  std::vector<int> answer;  // keys after the question is shown
  std::size_t temp_size;    // bytes of the working file afterwards
};

class HeaderLeaving : public Keyboard, public ::testing::WithParamInterface<HeaderLeaveCase> {};

TEST_P(HeaderLeaving, EscAfterAValueTypedAsksAndDoesWhatIsAnswered) {
  const HeaderLeaveCase& c = GetParam();
  key(' ');
  menu('P', 'H');
  date_and_datum();
  key(kit::K_ESC);
  expect_shown(kQuestion);
  for (int k : c.answer) key(k);
  term->push_check([this] { EXPECT_FALSE(shows("Project header")) << screen(); });
  if (c.temp_size > 0) key(' ');  // takes the save's confirmation down
  menu('F', 'Q');
  if (c.temp_size > 0) key(kit::K_ALT('L'));  // sfilefrm: leave without writing
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(temp_size(), c.temp_size);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeaderLeaving,
    ::testing::Values(HeaderLeaveCase{"save", {kit::K_ENTER}, 320},
                      HeaderLeaveCase{"save_by_its_letter", {kit::K_ALT('S')}, 320},
                      HeaderLeaveCase{"leave_without_saving", {kit::K_ALT('L')}, 0},
                      // Back keeps the form and what was typed; leaving it then asks again.
                      HeaderLeaveCase{
                          "back_then_leave", {kit::K_ESC, kit::K_ESC, kit::K_ALT('L')}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, F10InTheHeaderSavesItAndAnUnchangedHeaderClosesAtOnce) {
  key(' ');
  menu('P', 'H');
  key(kit::K_ESC);  // nothing typed: no question
  term->push_check([this] { EXPECT_FALSE(shows(kQuestion)) << screen(); });
  menu('P', 'H');
  date_and_datum();
  key(kit::K_F10);
  expect_last_row(kHeaderSaved);
  expect_bar_note("(no name) *");
  key(' ');  // takes the confirmation down
  menu('F', 'Q');
  key(kit::K_ALT('L'));
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(temp_size(), 320u);
  EXPECT_STREQ(nwprjfrm.datum_name, "NORTH AMERICAN DATUM-83  ");
}

// A header saved and written, then saved again unchanged, leaves nothing to write; the same
// datum taken again from its list is no change to ask about.
TEST_F(Keyboard, AHeaderUnchangedSinceItsSaveIsNoChange) {
  key(' ');
  new_project("P.BFL");
  key_header();
  write_bfile();
  expect_bar_note("P.BFL");
  menu('P', 'H');
  key(kit::K_F10);  // Save, nothing changed
  expect_last_row(kHeaderSaved);
  expect_bar_note("P.BFL");
  key(' ');
  menu('P', 'H');
  tab_to("nwprjfrm", "datum_name");
  key(kit::K_F2);  // the datum's list, on the name the header holds
  key(kit::K_ENTER);
  key(kit::K_ESC);
  term->push_check([this] {
    EXPECT_FALSE(shows(kQuestion)) << screen();
    EXPECT_FALSE(shows("Project header")) << screen();
  });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(save_trigger, 0);
}

// Under the menu bar the home screen says where the user is, drawn again as a form closes;
// F10 opens the highlighted item's pull-down.
TEST_F(Keyboard, TheHomeScreenFollowsTheProjectAndF10OpensAMenu) {
  key(' ');
  expect_shown("No project is open");
  expect_shown("F10 or a letter opens a menu \u00b7 F1 help");
  key(kit::K_F10);
  expect_shown("New project");
  key(kit::K_ESC);
  menu('R', 'E');
  type("067");
  key(kit::K_F10);  // the receiver saved, the form closed
  key(' ');         // the confirmation taken down
  expect_shown("BFILE         (no name)  (changes not yet written)");
  expect_shown("Receivers     1");
  expect_shown("Stations      0");
  menu('F', 'Q');
  key(kit::K_ALT('L'));
  EXPECT_EQ(run(), 1);
}

TEST_F(Keyboard, AnEmptyHeaderIsNotSaved) {
  key(' ');
  menu('P', 'H');
  key(kit::K_F10);
  expect_last_row("The header is empty: nothing was saved");
  key(kit::K_ESC);
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(temp_size(), 0u);
  EXPECT_EQ(save_trigger, 0);
}

TEST_F(Keyboard, SavedWrittenAndOpenedAreSaidWithTheirFiguresAndTheBarFollows) {
  key(' ');
  term->push_check([this] {  // no project: nothing right of the items
    EXPECT_EQ(term->line(0).find_first_not_of(' ', 52), std::string::npos) << term->line(0);
  });
  new_project("P.BFL");
  key_header();
  expect_bar_note("P.BFL *");
  write_bfile();
  expect_last_row("bfile has been created at this time: P.BFL, 5 lines");
  expect_bar_note("P.BFL");
  menu('F', 'O');
  key(kit::K_ALT('L'));  // sfilefrm: leave without writing
  key(kit::K_ENTER);     // P.BFL is still the name: read it
  expect_last_row("P.BFL opened: 4 records");
  key(kit::K_ENTER);  // Done
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

TEST_F(Keyboard, EnterInTheCommentLinesGoesLineByLineAndLettersThenPressNothing) {
  key(' ');
  occupation_form("comments");  // the first comment line
  type("FIRST");
  key(kit::K_ENTER);
  type("SECOND");
  key(kit::K_ENTER);
  type("THIRD");
  key(kit::K_ENTER);  // from the last line on to Save
  type("qs");         // on the Save button: neither Quit nor Save
  term->push_check([this] {
    EXPECT_TRUE(shows("Station occupation")) << screen();
    for (const char* line : {" 1 FIRST ", " 2 SECOND ", " 3 THIRD "})
      EXPECT_TRUE(shows(line)) << screen();
    EXPECT_EQ(term->beeps(), 2);
  });
  key(kit::K_ESC);  // the comment lines are changes: the question
  expect_shown(kQuestion);
  key(kit::K_ALT('L'));
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(temp_size(), 0u);
}

TEST_F(Keyboard, TheWeatherKeyedCountsAsAChangeOfTheOccupationAndIsSavedWithIt) {
  key(' ');
  occupation_form("attn_hght");  // the antenna height, without which nothing is saved
  type("1.5");
  tab_to("b_file", "weather", "attn_hght");
  key(' ');
  key(kit::K_TAB);  // the weather form
  expect_shown("Weather");
  type("21.5");
  key(kit::K_F10);  // back to the occupation with the reading
  key(kit::K_ESC);
  expect_shown(kQuestion);
  key(kit::K_ENTER);  // Save: the occupation is written and the form left
  term->push_check([this] { EXPECT_FALSE(shows("Station occupation")) << screen(); });
  key(' ');  // takes the confirmation down
  menu('F', 'Q');
  key(kit::K_ALT('L'));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(kit_testing::read_whole(dir.file("temp")).find("21.5"), std::string::npos);
}

// Ctrl-C in the weather form, run from within the occupation form: its readings, the one
// being typed too, are changes of the occupation, also when nothing else of it changed
// since it was saved; the occupation is left with its question first and saved with them.
TEST_F(Keyboard, CtrlCInTheWeatherFormAsksForTheOccupationFirst) {
  key(' ');
  occupation_form("attn_hght");
  type("1.5");
  key(kit::K_ALT('S'));  // saved: the form stays up
  key(' ');              // takes the confirmation down
  term->push_check([this] { EXPECT_TRUE(shows("Station occupation")) << screen(); });
  key(kit::K_ESC);  // nothing to ask: the form is left
  occupation_form("weather");
  key(' ');
  key(kit::K_TAB);  // the weather form
  expect_shown("Weather");
  type("21.5");        // still being typed
  key(kit::K_CTRL_C);  // the weather form left as by F10, then the occupation's question
  expect_shown(kQuestion);
  key(kit::K_ENTER);  // Save
  key(' ');           // takes the confirmation down
  expect_shown("Write it as a BFILE first?");
  key(kit::K_TAB);
  key(kit::K_ENTER);  // leave without writing: the program ends
  EXPECT_EQ(run(), 1);
  EXPECT_NE(kit_testing::read_whole(dir.file("temp")).find("21.5"), std::string::npos);
}

// A reading the weather form refuses is not dropped by Ctrl-C: the form stays up with its
// reason and the program goes on.
TEST_F(Keyboard, CtrlCOverARefusedReadingKeepsTheWeatherFormAndSaysWhy) {
  key(' ');
  occupation_form("weather");
  key(' ');
  key(kit::K_TAB);  // the weather form
  expect_shown("Weather");
  tab_to("weathrfm", "start_humid");
  type("65");  // still being typed: too short
  key(kit::K_CTRL_C);
  term->push_check([this] {
    EXPECT_TRUE(shows("Dry-bulb temperature")) << screen();
    EXPECT_TRUE(shows("The start humidity takes 3 digits, e.g. 065")) << screen();
    EXPECT_FALSE(shows("Write it as a BFILE first?")) << screen();
    EXPECT_EQ(term->beeps(), 1) << "refused once, not again and again";
  });
  key(kit::K_ESC);  // the weather form left, the reading dropped
  key(kit::K_ESC);  // the occupation left: the toggle is all that changed
  expect_shown(kQuestion);
  key(kit::K_ALT('L'));
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

TEST_F(Keyboard, AFieldLeftWithAnImpossibleValueKeepsTheCursorAndSaysWhy) {
  key(' ');
  menu('P', 'H');
  type("19951332");
  key(kit::K_TAB);
  expect_last_row("19951332 is not a real day: YYYYMMDD, month 01-12 and a day that the month has");
  key(kit::K_HOME);  // the cursor is still in the field
  type("19951130");
  key(kit::K_TAB);
  key(kit::K_ESC);
  key(kit::K_ALT('L'));
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_STREQ(nwprjfrm.date_created, "19951130");
}

}  // namespace
