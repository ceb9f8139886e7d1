// The drawn views (Stations - Map, Occupation - Timeline, Project - Summary) of small
// projects opened from a BFILE, in UTF-8 and in a plain locale, against their goldens.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "golden_screen.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit_testing/checks.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_session.hpp"
#include "kit_testing/temp_file.hpp"
#include "startup/run_program.hpp"
#include "view_projects.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kit;

// One golden screen: the project to open, the keys that lead to the view, and a name that serves
// both as the test's suffix and as the name given to the golden comparison.
struct ViewScreen {
  const char* name;
  const char* about;
  view_projects::Project project;
  std::vector<int> keys;  // from the main menu, the project open, to the screen
  // True by default, so only the plain-locale cases spell it out. Such a case repeats the project
  // of its UTF-8 twin; map_small and map_small_plain also share their keys, so only the locale
  // tells their goldens apart.
  bool utf8 = true;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<ViewScreen>& screens() {
  using namespace view_projects;
  static const std::vector<ViewScreen> all = {
      {"map_small",
       "Stations - Map of four stations, 0001 with an error",
       small_project(),
       {'S', 'M'}},
      {"map_small_plain",
       "Stations - Map of four stations in a plain locale",
       small_project(),
       {'S', 'M'},
       false},
      {"map_one_station", "Stations - Map of a project of one station", one_station(), {'S', 'M'}},
      {"map_equator_meridian",
       "Stations - Map of stations across the equator and the prime meridian, the highlight "
       "moved right",
       across_equator_and_meridian(),
       {'S', 'M', K_RIGHT}},
      {"map_equator_meridian_plain",
       "Stations - Map across the equator and the prime meridian in a plain locale",
       across_equator_and_meridian(),
       {'S', 'M'},
       false},
      {"timeline_overlap_midnight",
       "Occupation - Timeline of a day with a receiver at two stations at once and a session "
       "across 0000 UTC, the cursor on it",
       day_with_overlap_and_midnight(),
       {'O', 'T', K_DOWN, K_DOWN, K_DOWN}},
      {"summary", "Project - Summary of four stations", small_project(), {'P', 'S'}},
  };
  return all;
}

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const ViewScreen& screen, std::ostream* out) { *out << screen.name; }

class ViewScreens : public ::testing::TestWithParam<ViewScreen> {};

// Runs the whole program in a scratch folder on a scripted terminal. Everything the script holds
// is queued before run_program starts, because the program reads it while it runs and the test
// gets control back only when the program has ended.
TEST_P(ViewScreens, MatchGolden) {
  const ViewScreen& screen = GetParam();
  const kit_testing::ScratchDir folder;
  // copy_file throws when its source is missing, so an unbuilt merido.vvd ends the test here and
  // not later as a wrong screen.
  fs::copy_file(fs::path(MERIDO_BINARY_DIR) / "merido.vvd", folder.path() / "merido.vvd");
  for (const char* name : {"help.txt", "clist.txt"})
    fs::copy_file(fs::path(MERIDO_SOURCE_DIR) / "resources" / name, folder.path() / name);
  // The name must be the one typed into the script below, V.BFL.
  kit_testing::write_whole(folder.file("V.BFL"), view_projects::bfile(screen.project));
  kit::kit_clear_error();
  ScriptTerminal* term = kit_testing::next_script_terminal(screen.utf8, true);
  term->push_key(' ');
  term->push_keys({'F', 'O'});
  term->push_text("V.BFL");
  term->push_keys({K_ENTER, K_ENTER});  // read it, Done
  for (int k : screen.keys) term->push_key(k);
  // Filled by a check that runs inside the program. It stays empty if the script is never read
  // that far.
  std::optional<golden::Shot> shot;
  // The place in the queue matters: after the keys that open the view, before the Esc keys that
  // leave it.
  term->push_check([&] { shot = golden::take(*term); });
  // The same closing keys serve every case, so the keys of a case must end at a screen that two
  // Esc leave for the menu.
  term->push_keys({K_ESC, K_ESC, 'F', 'Q'});
  std::string errors;
  EXPECT_EQ(kit_testing::run_capturing_stderr([&] { return run_program(folder.path()); }, errors),
            1);
  EXPECT_EQ(errors, "");
  kit_testing::expect_script_read_whole(*term, "the program");
  kit::kit_clear_error();
  // Must be an ASSERT: the next line dereferences the optional.
  ASSERT_TRUE(shot) << "the program never got to the screen";
  golden::expect_screen(screen.name, *shot, screen.about);
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and wants them unique,
// so the names in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Golden, ViewScreens, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
