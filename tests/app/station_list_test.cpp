// The station list on a scripted terminal: what it shows, how far it scrolls, what it says
// of a project with more stations than it holds, and the message line it gives back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "station_records.hpp"
#include "workfile/working_file.hpp"

namespace {

using station_records::other;
using station_records::project_start;
using station_records::station;

constexpr int FIRST_ROW = 7;  // screen row of the list's first line
constexpr int LINE_COL = 7;   // screen column where a line begins
constexpr int LINE_WIDTH = 42;
constexpr int SHOWN = 12;  // lines shown at a time: every row of the window but its first

class StationListTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    reset_program_state();
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    caller = kit::fm_def(2, 2, 3, 40, kit::LA_FORM, kit::_bdr_sln);
    caller->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
  }
  void TearDown() override {
    kit::fm_free(caller);
    reset_program_state();
    kit::_val_err = 0;
    ScriptKit::TearDown();
  }
  void write_file(const std::vector<Record>& records) {
    ASSERT_TRUE(rewrite_run(tempf, 0, records));
  }
  // The list line shown on screen row FIRST_ROW + k, as wide as a line.
  std::string shown(int k) {
    kit::refresh();
    std::string text;
    for (int col = LINE_COL; col < LINE_COL + LINE_WIDTH; ++col)
      text += static_cast<char>(term->char_at(FIRST_ROW + k, col));
    return text;
  }
  std::string line(const std::string& ssn, const std::string& name) {
    std::string text = ssn + " " + name;
    text.resize(LINE_WIDTH, ' ');
    return text;
  }
  // Runs the list over the keys pushed so far and an Esc.
  void run_list() {
    term->push_key(kit::K_ESC);
    EXPECT_EQ(list_stat_func(caller), 0);
    EXPECT_EQ(term->pending_keys(), 0u);
  }

  kit_testing::ScratchDir dir;
  kit::Form* caller = nullptr;
};

TEST_F(StationListTest, ShowsOneProtectedLinePerStationInFileOrder) {
  std::vector<Record> file = project_start("80");  // the header is no station
  file.push_back(station("0300", "GAITHERSBURG"));
  file.push_back(other("70", "001"));  // records between stations are passed over
  file.push_back(station("0012", "A NAME OF THIRTY CHARACTERS 30"));
  file.push_back(station("  12", "ANNAPOLIS"));
  file.push_back(other("90", "0300"));
  write_file(file);

  term->push_check([&] {
    EXPECT_EQ(shown(0), line("0300", "GAITHERSBURG"));
    EXPECT_EQ(shown(1), line("0012", "A NAME OF THIRTY CHARACTERS 30"));
    EXPECT_EQ(shown(2), line("  12", "ANNAPOLIS"));
    for (int k = 3; k < SHOWN; ++k) EXPECT_EQ(shown(k), std::string(LINE_WIDTH, ' ')) << k;
    EXPECT_NE(term->find(" Stations: 3 ").row, -1) << term->text();
    EXPECT_EQ(row(24), "Press <ESC> to exit.");
  });
  term->push_key('x');
  term->push_check([&] { EXPECT_EQ(row(24), "This is a protected field - no edit privileges"); });
  term->push_key(kit::K_DOWN);
  term->push_key(kit::K_DOWN);
  term->push_key(kit::K_DOWN);  // there is no fourth station to go to
  term->push_check([&] { EXPECT_EQ(term->cursor().row, FIRST_ROW + 2); });
  run_list();

  EXPECT_EQ(std::string(st_list[0].full_rec), "0300 GAITHERSBURG" + std::string(18, ' '))
      << "the SSN, one blank and the 30-character name";
  EXPECT_EQ(st_list[3].full_rec[0], '\0');
  EXPECT_EQ(row(24), "") << "the message line was off screen and is again";
}

TEST_F(StationListTest, AnEmptyProjectShowsAnEmptyList) {
  write_file(project_start());
  term->push_check([&] {
    for (int k = 0; k < SHOWN; ++k) EXPECT_EQ(shown(k), std::string(LINE_WIDTH, ' ')) << k;
    EXPECT_NE(term->find(" Stations: 0 ").row, -1) << term->text();
  });
  run_list();
  EXPECT_EQ(kit::_val_err, 0);
}

// A line fills the field exactly: the field is as wide as a line of st_list, no wider.
TEST_F(StationListTest, TheLineFieldIsAsWideAsALine) {
  write_file({station("0001", "A")});
  term->push_key(kit::K_TAB);  // off the line, so that it shows in its inactive attribute
  term->push_check([&] {
    kit::refresh();
    const kit::Attr field = term->attr_at(FIRST_ROW, LINE_COL);
    EXPECT_EQ(term->attr_at(FIRST_ROW, LINE_COL + LINE_WIDTH - 1), field);
    EXPECT_NE(term->attr_at(FIRST_ROW, LINE_COL + LINE_WIDTH), field);
    EXPECT_NE(term->attr_at(FIRST_ROW, LINE_COL - 1), field);
  });
  run_list();
}

// As many stations as the list has rows fill them all, the last row too.
TEST_F(StationListTest, EveryRowOfTheWindowShowsAStation) {
  std::vector<Record> file = project_start();
  for (int k = 1; k <= SHOWN + 1; ++k)
    file.push_back(station(std::to_string(1000 + k), "S" + std::to_string(k)));
  write_file(file);
  term->push_check([&] {
    for (int k = 0; k < SHOWN; ++k)
      EXPECT_EQ(shown(k), line(std::to_string(1001 + k), "S" + std::to_string(k + 1))) << k;
    kit::refresh();
    EXPECT_EQ(term->char_at(FIRST_ROW + SHOWN, LINE_COL), U'\u2550') << "the bottom border";
  });
  run_list();
}

TEST_F(StationListTest, ScrollsToTheLastOfSevenHundred) {
  std::vector<Record> file = project_start();
  for (int k = 1; k <= 700; ++k)
    file.push_back(station(std::to_string(1000 + k), "S" + std::to_string(k)));
  write_file(file);
  for (int k = 0; k < 75; ++k) term->push_key(kit::K_PGDN);
  term->push_key(kit::K_DOWN);  // past the last: nothing further
  term->push_check([&] {
    EXPECT_EQ(shown(SHOWN - 1), line("1700", "S700"));
    EXPECT_EQ(shown(0), line("1689", "S689"));
    EXPECT_EQ(term->cursor().row, FIRST_ROW + SHOWN - 1);
    EXPECT_NE(term->find(" Stations: 700 ").row, -1) << term->text();
  });
  run_list();
}

TEST_F(StationListTest, MoreStationsThanItHoldsAreCountedAndTheFirst700Listed) {
  std::vector<Record> file = project_start();
  for (int k = 1; k <= 812; ++k)
    file.push_back(station(std::to_string(1000 + k), "S" + std::to_string(k)));
  write_file(file);
  for (int k = 0; k < 90; ++k) term->push_key(kit::K_PGDN);
  term->push_check([&] {
    EXPECT_EQ(shown(SHOWN - 1), line("1700", "S700"));
    EXPECT_NE(term->find(" Stations: 812, the first 700 listed ").row, -1) << term->text();
  });
  run_list();
  EXPECT_EQ(std::string(st_list[699].full_rec).substr(0, 9), "1700 S700");
}

TEST_F(StationListTest, ASmallerProjectAfterALargerOneShowsOnlyItsOwn) {
  std::vector<Record> file = project_start();
  for (int k = 1; k <= 30; ++k) file.push_back(station(std::to_string(1000 + k), "BIG"));
  write_file(file);
  run_list();
  ASSERT_TRUE(create_working_file(dir.file("temp2").c_str()));
  write_file({project_start()[0], station("0001", "SMALL")});
  term->push_check([&] {
    EXPECT_EQ(shown(0), line("0001", "SMALL"));
    EXPECT_EQ(shown(1), std::string(LINE_WIDTH, ' '));
  });
  run_list();
  EXPECT_EQ(st_list[1].full_rec[0], '\0');
}

// The caller's message line: taken down again when it was off screen (above), its field
// message written back when it was on screen.
TEST_F(StationListTest, GivesTheCallersMessageLineBack) {
  // As a button, the list's 0 would end the form: this one goes on.
  kit::Field* item = kit::pb_def(
      0, 1, " List ",
      [](kit::Form* fmp) -> std::int16_t {
        list_stat_func(fmp);
        return 1;
      },
      caller);
  item->msg = "List the stations";
  write_file({station("0001", "A")});
  term->push_key(kit::K_ENTER);
  term->push_check([&] { EXPECT_EQ(row(24), "Press <ESC> to exit."); });
  term->push_key(kit::K_ESC);
  term->push_check([&] { EXPECT_EQ(row(24), "List the stations"); });
  term->push_key(kit::K_ESC);
  kit::fm_proc(0, caller);
}

}  // namespace
