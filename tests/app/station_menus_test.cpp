// Stations - Sort and Stations - List through the program's own forms and menus, on a
// project opened from a BFILE.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_run.hpp"
#include "station_records.hpp"

namespace {

using station_records::other;
using station_records::project_start;
using station_records::station;

// The BFILE of the records: numbered lines and the closing line of job code GV.
std::string bfile_of(const std::vector<Record>& records) {
  std::string bytes;
  char number[24];
  long sequence = 10;
  for (const Record& r : records) {
    std::snprintf(number, sizeof number, "%06ld", sequence);
    bytes += number + std::string(r.text().substr(6)) + "\r\n";
    sequence += 10;
  }
  std::snprintf(number, sizeof number, "%06ld", sequence);
  return bytes + number + "*GV*\r\n";
}

class StationMenus : public ProgramRun {
 protected:
  // File - Open BFILE of a project with four stations.
  void open_project() {
    std::vector<Record> records = project_start();
    records.push_back(other("70", "001"));
    records.push_back(station("0300", "GAITHERSBURG"));
    records.push_back(station("0012", "ANNAPOLIS"));
    records.push_back(station("0100", "BALTIMORE"));
    records.push_back(station("  12", "Annapolis"));
    records.push_back(other("90", "0300"));
    kit_testing::write_whole(dir.file("S.BFL"), bfile_of(records));
    key(' ');  // the disclaimer
    menu('F', 'O');
    type("S.BFL");
    key(kit::K_ENTER);  // read it
    key(kit::K_ENTER);  // Done
  }
  // Stations - Sort by the key chosen from the field's list (opened on the key the field
  // holds) with `moves`, then Quit.
  void sort_by(std::vector<int> moves) {
    menu('S', 'S');
    key(kit::K_F2);
    for (int k : moves) key(k);
    key(kit::K_ENTER);  // taken: the cursor moves on to Sort
    key(kit::K_ENTER);  // Sort
    term->push_check([this] { EXPECT_EQ(term->line(24).substr(0, 21), "Sorting is complete. "); });
    key(kit::K_TAB);
    term->push_check([this] { EXPECT_EQ(term->line(24).substr(0, 14), "Leave the form"); });
    key(kit::K_ENTER);  // Quit
  }
  // Stations - List: the lines on screen are `lines`, then Esc, and Esc closes the menu.
  void expect_list(const std::vector<std::string>& lines) {
    menu('S', 'L');
    term->push_check([this, lines] {
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto at = term->find(lines[k]);
        EXPECT_EQ(at.row, 7 + static_cast<int>(k)) << lines[k] << "\n" << screen();
        EXPECT_EQ(at.col, 7) << lines[k];
      }
      EXPECT_TRUE(shows(" Stations: " + std::to_string(lines.size()) + " ")) << screen();
      EXPECT_TRUE(shows("Press <ESC> to exit.")) << screen();
    });
    key(kit::K_ESC);
    key(kit::K_ESC);
  }
};

TEST_F(StationMenus, TheListFollowsTheSortsByNameAndBySsn) {
  open_project();
  expect_list({"0300 GAITHERSBURG", "0012 ANNAPOLIS", "0100 BALTIMORE", "  12 Annapolis"});
  sort_by({kit::K_DOWN});  // STATION NAME
  expect_list({"0012 ANNAPOLIS", "  12 Annapolis", "0100 BALTIMORE", "0300 GAITHERSBURG"});
  sort_by({kit::K_UP});  // SSN
  expect_list({"  12 Annapolis", "0012 ANNAPOLIS", "0100 BALTIMORE", "0300 GAITHERSBURG"});
  menu('F', 'Q');
  expect_shown("Write it as a BFILE first?");
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Leave without writing
  EXPECT_EQ(run(), 1);
  const std::string temp = kit_testing::read_whole(dir.file("temp"));
  ASSERT_EQ(temp.size(), 10u * 80);
  // The records keep the numbers they had in the BFILE; the stations hold their run.
  for (int k = 0; k < 10; ++k) {
    const char* code = k == 4 ? "70" : k == 9 ? "90" : k > 4 ? "80" : nullptr;
    if (code != nullptr) {
      EXPECT_EQ(temp.substr(80 * k + 7, 2), code) << k;
    }
  }
  EXPECT_EQ(temp.substr(5 * 80 + 10, 4), "  12");
  EXPECT_EQ(temp.substr(8 * 80 + 10, 4), "0300");
}

}  // namespace
