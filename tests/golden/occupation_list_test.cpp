// Occupation - List through the whole program on a folder whose BFILE is opened first: the
// list against its golden (the cursor moved by typing an SSN), Enter opening the occupation
// filled, and 5,000 occupations scrolled to the last within the frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "golden_screen.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "kit_testing/checks.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_session.hpp"
#include "startup/run_program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kit;

std::string pad(std::string text, std::size_t width) {
  // Also cuts a text that is longer than the width, so a record never grows past its columns.
  text.resize(width, ' ');
  return text;
}

// A BFILE of `count` occupations, one per station (SSN 0001 on), each with its station.
void write_bfile(const fs::path& path, int count) {
  std::vector<std::string> records = {
      pad("      *GV*GEOMVECTNGS   NATIONAL GEODETIC SURVEY", 72) + "19951115",
      pad("      *10*LIST NETWORK", 80), pad("      *12*960301960331", 80),
      pad("      *13*WORLD GEODETIC SYS.-84", 80)};
  // Kept apart because the station records follow the observation records of all the occupations.
  std::vector<std::string> stations;
  for (int i = 1; i <= count; ++i) {
    char ssn[16];
    // Four digits hold up to 9999; a larger number would push the fields behind it out of their
    // columns.
    std::snprintf(ssn, sizeof ssn, "%04d", i);
    // Even numbers fall on the second day, so 0006 carries 960302, the date the Enter test looks
    // for.
    const std::string date = i % 2 == 0 ? "960302" : "960301";
    records.push_back(pad(std::string("      *25*") + ssn + " 0616A       067", 80));
    records.push_back(pad(std::string("      *27*") + ssn + date + "0800" + "1.524", 80));
    records.push_back(pad(std::string("      *27*") + ssn + date + "1200" + "1.524", 80));
    stations.push_back(pad(std::string("      *80*") + ssn + "STATION " + ssn, 80));
  }
  records.insert(records.end(), stations.begin(), stations.end());
  std::ofstream out(path, std::ios::binary);
  int line = 0;
  for (const std::string& r : records) {
    char number[16];
    // Lines are numbered in tens from 000010. With 5000 occupations there are 4 + 3 * 5000 + 5000
    // records and the closing one, so the last number is 200050 and still fits six digits.
    std::snprintf(number, sizeof number, "%06d", (++line) * 10);
    // The number takes the place of the six leading blanks, which keeps the record at 80 columns.
    out << number << r.substr(6) << "\r\n";
  }
  char number[16];
  std::snprintf(number, sizeof number, "%06d", (++line) * 10);
  out << number << "*GV*\r\n";
}

class OccupationList : public ::testing::Test {
 protected:
  // The program started on a folder with L.BFL of `count` occupations, opened; then `keys`.
  void start(int count) {
    std::error_code error;
    fs::copy_file(fs::path(MERIDO_BINARY_DIR) / "merido.vvd", folder.path() / "merido.vvd", error);
    for (const char* name : {"help.txt", "clist.txt"})
      fs::copy_file(fs::path(MERIDO_SOURCE_DIR) / "resources" / name, folder.path() / name, error);
    ASSERT_FALSE(error);
    write_bfile(folder.path() / "L.BFL", count);
    kit::kit_clear_error();
    term = kit_testing::next_script_terminal(true, true);
    // The space takes down the disclaimer, F and O lead to the form for opening a BFILE, and the
    // name is typed there. The int{} casts give the list a single type, without which the loop
    // wouldn't compile.
    for (int k : {int{' '}, int{'F'}, int{'O'}, int{'L'}, int{'.'}, int{'B'}, int{'F'}, int{'L'},
                  int{K_ENTER}, int{K_ENTER}})
      term->push_key(k);
  }
  void keys(std::initializer_list<int> keys) {
    for (int k : keys) term->push_key(k);
  }
  // Nothing typed so far has been read yet: the program starts here and works through the whole
  // queue. A test must have queued the Escs that lead back to the main menu, because F and Q are
  // added at the end to quit. Variables captured by a check must live until this returns.
  void run() {
    keys({'F', 'Q'});
    EXPECT_EQ(run_program(folder.path()), 1);
    kit_testing::expect_script_read_whole(*term, "the program");
    kit::kit_clear_error();
  }
  // The row of the screen that shows `text`, or -1.
  static int row_showing(const golden::Shot& shot, const std::string& text) {
    for (int r = 0; r < kit::SCREEN_ROWS; ++r) {
      std::string row;
      // Each cell becomes one character, with '#' for those outside ASCII, so borders can't break
      // up the text being searched.
      for (char32_t c : shot.ch[r]) row += c < 128 ? static_cast<char>(c) : '#';
      if (row.find(text) != std::string::npos) return r;
    }
    return -1;
  }

  kit_testing::ScratchDir folder;
  ScriptTerminal* term = nullptr;
};

TEST_F(OccupationList, ShowsEveryOccupationAndTypingAnSsnMovesTheCursorToIt) {
  start(12);
  keys({'O', 'L', '0', '0', '0', '9'});
  std::optional<golden::Shot> shot;
  term->push_check([&] { shot = golden::take(*term); });
  keys({K_ESC, K_ESC});
  run();
  ASSERT_TRUE(shot);
  golden::expect_screen("occupation_list", *shot,
                        "Occupation - List of 12 occupations, 0009 typed: the cursor on its line");
  const int line = row_showing(*shot, "0009 STATION 0009");
  // Row 0 is ruled out as well, because the row above is read next as the example of an unmarked
  // line.
  ASSERT_GT(line, 0);
  EXPECT_NE(shot->att[line][10], shot->att[line - 1][10]) << "the cursor is not on 0009";
}

TEST_F(OccupationList, EnterOpensTheOccupationFilled) {
  start(12);
  keys({'O', 'L', '0', '0', '0', '6', K_ENTER});
  // Both start as false, so a check that is never reached fails the test too.
  bool opened = false, filled = false;
  term->push_check([&] {
    opened = kit_testing::screen_shows(*term, "Station occupation");
    filled = kit_testing::screen_shows(*term, "Station serial no. (SSN)  0006") &&
             kit_testing::screen_shows(*term, "STATION 0006") &&
             kit_testing::screen_shows(*term, "960302");
  });
  keys({K_ESC, K_ESC});
  run();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(filled);
}

TEST_F(OccupationList, FiveThousandOccupationsScrollToTheLastWithinTheFrame) {
  start(5000);
  keys({'O', 'L'});
  // More than enough if a page moves at least 13 lines: 400 * 13 = 5200. At 12 lines a page the
  // script would stop short of the last one.
  for (int i = 0; i < 400; ++i) term->push_key(K_PGDN);
  std::optional<golden::Shot> shot;
  term->push_check([&] { shot = golden::take(*term); });
  keys({K_ESC, K_ESC});
  run();
  ASSERT_TRUE(shot);
  const int title = row_showing(*shot, "Occupations: 5000");
  const int last = row_showing(*shot, "5000 STATION 5000");
  ASSERT_GE(title, 0);
  ASSERT_GT(last, title);
  EXPECT_LT(last, title + 18) << "the last line stands below the frame";
  // The neighbour in view and the first occupation gone show that the list really scrolled, and
  // not just that the last line was drawn.
  EXPECT_GE(row_showing(*shot, "4999 STATION 4999"), 0);
  EXPECT_EQ(row_showing(*shot, "0001 STATION 0001"), -1);
}

}  // namespace
