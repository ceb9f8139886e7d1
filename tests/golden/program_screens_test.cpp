// The program's menus and forms as the user sees them, each reached through the main menu
// from a fresh start, against their goldens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../app/keyed_fields.hpp"
#include "../app/tab_stops.hpp"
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

// A folder holding the built form library, help.txt and clist.txt.
bool fill_program_folder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty()) return false;
  fs::copy_file(fs::path(MERIDO_BINARY_DIR) / "merido.vvd", folder / "merido.vvd", error);
  for (const char* name : {"help.txt", "clist.txt"})
    if (!error)
      fs::copy_file(fs::path(MERIDO_SOURCE_DIR) / "resources" / name, folder / name, error);
  return !error;
}

// One step of a key script: a key, or the Tabs that take the cursor on to the item `to` of
// `form` from the item after `after` (empty: from its first item). The Tabs are counted
// from the library when the script runs.
struct Step {
  Step(int k) : key(k) {}  // NOLINT(google-explicit-constructor): a key is a step
  Step(const char* f, std::string t, std::string a = {})
      : form(f), to(std::move(t)), after(std::move(a)) {}
  int key = 0;
  const char* form = nullptr;
  std::string to, after;
};
using Script = std::vector<Step>;

Script then(Script keys, std::initializer_list<Step> more) {
  keys.insert(keys.end(), more);
  return keys;
}

// Keys each value into the field of `form` named beside it, in the form's order, from the
// form's first item: Tab over the items between, each value typed and a Tab after it.
void key_fields(Script& keys, const char* form, const keyed_fields::Values& values) {
  std::string after;
  for (const auto& [name, value] : values) {
    keys.emplace_back(form, name, after);
    for (const char c : value) keys.emplace_back(c);
    keys.emplace_back(K_TAB);
    after = name;
  }
}

// Keys that start a project P.BFL and save its header, which leaves changes not yet
// written as a BFILE.
Script project_with_header() {
  Script keys = {' ', 'F', 'N', 'P', '.', 'B', 'F', 'L', K_F10};
  key_fields(keys, "nwprjfrm", keyed_fields::header());
  return then(
      keys,
      {{"nwprjfrm", "datum_name", "orcl_survey"}, K_F2, K_DOWN, K_DOWN, K_DOWN, K_ENTER, K_ENTER});
}

// Keys that save receiver 067 from Receiver - Enter (Enter on Save) and then bring it back
// through Receiver - Edit into the receiver form.
Script receiver_saved_and_brought_back() {
  Script keys = {' ', 'R', 'E'};
  key_fields(keys, "instrfrm",
             {{"jsin", "067"},
              {"equip_code", "TRM"},
              {"ins_man", "TRIMBLE"},
              {"ins_name", "4000SSI"},
              {"ins_model", "MOD1"},
              {"isn", "12345"}});
  return then(keys, {{"instrfrm", "Save", "isn"},
                     K_ENTER,
                     ' ',  // takes the confirmation down
                     'R',
                     'D',
                     '0',
                     '6',
                     '7',
                     K_F10});
}

// Keys that add to the project with a header station 0001's occupation 2300-0100 (across
// 0000 UTC: a note) with receiver 067, never entered (an error), and an antenna height of
// 4.990 m (a warning), saved with Alt-S and left with Alt-Q.
Script project_with_three_findings() {
  Script keys = then(project_with_header(), {' ', 'O', 'E'});
  key_fields(keys, "r_b_file", {{"ssn", "0001"}, {"session", "A"}, {"date", "951106"}});
  keys.emplace_back(K_F10);
  key_fields(keys, "b_file", keyed_fields::occupation_across_midnight("4.990"));
  return then(keys, {K_ALT('S'), ' ', K_ALT('Q')});
}

// Pushes the script's keys, each run of Tabs counted from the library.
void push_script(ScriptTerminal& term, const Script& script) {
  for (const Step& step : script) {
    if (step.form == nullptr) {
      term.push_key(step.key);
      continue;
    }
    const std::string from = step.after.empty() ? "" : tab_stops::after(step.form, step.after);
    for (int k : tab_stops::keys(step.form, step.to, {}, from)) term.push_key(k);
  }
}

struct ProgramScreen {
  const char* name;
  const char* about;
  Script to_it;              // keys from the start to the screen
  std::vector<int> leaving;  // keys from the screen to the end of the program
  bool colours = true;       // false: a terminal without colours (monochrome)
};

const std::vector<int> kQuit = {'F', 'Q'};
const std::vector<int> kFormQuit = {K_ESC, 'F', 'Q'};
const std::vector<int> kPullDownQuit = {K_ESC, 'F', 'Q'};

const ProgramScreen kScreens[] = {
    {"program_disclaimer", "The disclaimer at start-up", {}, {' ', 'F', 'Q'}},
    {"gps_menu", "The main menu bar after the disclaimer", {' '}, kQuit},
    {"file_menu", "File pull-down (gps_menu, F)", {' ', 'F'}, {'Q'}},
    {"proj_menu", "Project pull-down (gps_menu, P)", {' ', 'P'}, kPullDownQuit},
    {"occ_menu", "Occupation pull-down (gps_menu, O)", {' ', 'O'}, kPullDownQuit},
    {"rcv_menu", "Receiver pull-down (gps_menu, R)", {' ', 'R'}, kPullDownQuit},
    {"stat_menu", "Stations pull-down (gps_menu, S)", {' ', 'S'}, kPullDownQuit},
    {"new_file", "File - New project: form new_file", {' ', 'F', 'N'}, kFormQuit},
    {"new_file_typed",
     "File - New project with a file name typed",
     {' ', 'F', 'N', 'P', '.', 'B', 'F', 'L'},
     kFormQuit},
    {"retrvfrm", "File - Open BFILE: form retrvfrm", {' ', 'F', 'O'}, kFormQuit},
    {"savefrm",
     "File - Write BFILE with no project open: form savefrm",
     {' ', 'F', 'W'},
     kFormQuit},
    {"nwprjfrm",
     "Project - Header with no project open: form nwprjfrm",
     {' ', 'P', 'H'},
     kFormQuit},
    {"nwprjfrm_mono",
     "Project - Header on a terminal without colours",
     {' ', 'P', 'H'},
     kFormQuit,
     false},
    {"nwprjfrm_help",
     "Project - Header, F1 on its first field: the field help",
     {' ', 'P', 'H', K_F(1)},
     {K_ESC, K_ESC, 'F', 'Q'}},
    {"nwprjfrm_datum_list",
     "Project - Header, F2 on the datum: the choice list of datums",
     {' ', 'P', 'H', {"nwprjfrm", "datum_name"}, K_F2},
     {K_ESC, K_ESC, 'F', 'Q'}},
    {"r_b_file", "Occupation - Enter or edit: form r_b_file", {' ', 'O', 'E'}, kFormQuit},
    {"b_file",
     "Occupation - Enter or edit, F10: form b_file chained after r_b_file",
     {' ', 'O', 'E', K_F10},
     kFormQuit},
    {"instrfrm_brought_back",
     "Receiver - Enter 067 and Save, then Receiver - Edit 067 and F10: form instrfrm "
     "chained after rinstrfm, with the receiver brought back",
     receiver_saved_and_brought_back(),
     {K_ESC, 'F', 'Q', K_TAB, K_ENTER}},
    {"instrfrm", "Receiver - Enter: form instrfrm", {' ', 'R', 'E'}, kFormQuit},
    {"rinstrfm", "Receiver - Edit: form rinstrfm", {' ', 'R', 'D'}, kFormQuit},
    {"sortfrm", "Stations - Sort: form sortfrm", {' ', 'S', 'S'}, kFormQuit},
    {"station_list",
     "Stations - List with no project open: the list built at run time, empty",
     {' ', 'S', 'L'},
     {K_ESC, K_ESC, 'F', 'Q'}},
    {"nwprjfrm_new_project",
     "File - New project P.BFL, F10: form nwprjfrm chained after new_file",
     {' ', 'F', 'N', 'P', '.', 'B', 'F', 'L', K_F10},
     {K_ESC, 'F', 'Q'}},
    {"leave_question",
     "Project - Header, a date typed, Esc: the question before the change is dropped",
     {' ', 'P', 'H', '1', '9', K_ESC},
     {K_ALT('L'), 'F', 'Q'}},
    {"nwprjfrm_saved",
     "File - New project P.BFL, the header keyed and saved: the confirmation "
     "and the bar's note",
     project_with_header(),
     {' ', 'F', 'Q', K_TAB, K_ENTER}},
    {"home_screen",
     "File - New project P.BFL, the header saved, its confirmation taken down: the home "
     "screen says where the user is",
     then(project_with_header(), {' '}),
     {'F', 'Q', K_TAB, K_ENTER}},
    {"rinstrfm_new_number",
     "Receiver - Edit, a number the project does not hold, F10: the note over the receiver "
     "form, which the next key takes down and then handles",
     {' ', 'R', 'D', '0', '0', '9', K_F10},
     kFormQuit},
    {"sfilefrm",
     "File - Quit with the header saved but no BFILE written: form sfilefrm",
     then(project_with_header(), {' ', 'F', 'Q'}),
     {K_TAB, K_ENTER}},
    {"check_list",
     "Project - Check: an error, a warning and a note, errors first",
     then(project_with_three_findings(), {'P', 'C'}),
     {K_ESC, K_ESC, 'F', 'Q', K_TAB, K_ENTER}},
    {"check_list_empty",
     "Project - Check of a project with nothing wrong: one line says so",
     then(project_with_header(), {' ', 'P', 'C'}),
     {K_ESC, K_ESC, 'F', 'Q', K_TAB, K_ENTER}},
    {"write_question",
     "File - Write BFILE of a project with an error: the question before writing",
     then(project_with_three_findings(), {'F', 'W', K_TAB, K_ENTER}),
     {K_ESC, K_ESC, 'F', 'Q', K_TAB, K_ENTER}},
};

// Test names and failures name the screen.
void PrintTo(const ProgramScreen& screen, std::ostream* out) { *out << screen.name; }

class ProgramScreens : public ::testing::TestWithParam<ProgramScreen> {};

TEST_P(ProgramScreens, MatchGolden) {
  const ProgramScreen& screen = GetParam();
  const kit_testing::ScratchDir folder;
  ASSERT_TRUE(fill_program_folder(folder.path()))
      << "cannot set up a folder with " MERIDO_BINARY_DIR "/merido.vvd";
  kit::kit_clear_error();
  ScriptTerminal* term = kit_testing::next_script_terminal(true, screen.colours);

  push_script(*term, screen.to_it);
  std::optional<golden::Shot> shot;
  term->push_check([&] { shot = golden::take(*term); });
  for (int k : screen.leaving) term->push_key(k);

  std::string errors;
  EXPECT_EQ(kit_testing::run_capturing_stderr([&] { return run_program(folder.path()); }, errors),
            1);
  EXPECT_EQ(errors, "");
  kit_testing::expect_script_read_whole(*term, "the program");
  kit::kit_clear_error();
  ASSERT_TRUE(shot) << "the program never got to the screen";
  golden::expect_screen(screen.name, *shot, screen.about);
}

INSTANTIATE_TEST_SUITE_P(Golden, ProgramScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
