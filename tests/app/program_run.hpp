#pragma once
// Test fixture: the whole program run on a scripted terminal in a scratch folder that holds
// the built form library, help.txt and clist.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "keyed_fields.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "kit_testing/checks.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_session.hpp"
#include "startup/run_program.hpp"
#include "tab_stops.hpp"

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path library = fs::path(MERIDO_BINARY_DIR) / "merido.vvd";
    ASSERT_TRUE(fs::exists(library)) << library;
    fs::copy_file(library, dir.path() / "merido.vvd");
    for (const char* name : {"help.txt", "clist.txt"})
      fs::copy_file(fs::path(MERIDO_SOURCE_DIR) / "resources" / name, dir.path() / name);
    fresh_terminal();
  }
  void TearDown() override { kit::kit_clear_error(); }

  // A new scripted terminal for the next run.
  void fresh_terminal() {
    kit::kit_clear_error();
    term = kit_testing::next_script_terminal();
  }

  // Runs the program over the keys pushed so far, which must end it exactly: every key is
  // read (so every check among them ran) and nothing is read past them. Keeps its standard
  // error.
  int run(const std::filesystem::path& folder = {}) {
    const std::filesystem::path where = folder.empty() ? dir.path() : folder;
    const int status = kit_testing::run_capturing_stderr([&] { return run_program(where); },
                                                         errors);
    kit_testing::expect_script_read_whole(*term, "the program");
    return status;
  }

  // The screen as the terminal shows it, rows joined by newlines.
  std::string screen() const { return term->text(); }
  bool shows(const std::string& text) const { return kit_testing::screen_shows(*term, text); }
  void expect_shown(const std::string& text) { kit_testing::expect_shown_then(*term, text); }

  void key(int k) { term->push_key(k); }
  void type(const std::string& text) { term->push_text(text); }
  void menu(char bar, char item) {
    key(bar);
    key(item);
  }
  // Tab from the item `from` of `form` (empty: its first) on to its item `to`.
  void tab_to(const char* form, const std::string& to, const std::string& from = {}) {
    for (int k : tab_stops::keys(form, to, {}, from)) key(k);
  }
  // Keys each value into the field of `form` named beside it, in the form's order, from the
  // item `from` (empty: its first) where the cursor is: Tab over the items between, each
  // value typed (an empty one keeps what the field shows) and a Tab after it.
  void key_fields(const char* form, const std::vector<std::pair<std::string, std::string>>& values,
                  std::string from = {}) {
    for (const auto& [name, value] : values) {
      tab_to(form, name, from);
      type(value);
      key(kit::K_TAB);
      from = tab_stops::after(form, name);
    }
  }

  // File - New project with this file name, on to the header form.
  void new_project(const std::string& file) {
    menu('F', 'N');
    type(file);
    key(kit::K_F10);
  }

  // Keys the header form field by field and presses Save.
  void key_header() {
    key_fields("nwprjfrm", keyed_fields::header());
    tab_to("nwprjfrm", "datum_name", tab_stops::after("nwprjfrm", "orcl_survey"));
    key(kit::K_F2);  // the datum from its list: the fourth name
    key(kit::K_DOWN);
    key(kit::K_DOWN);
    key(kit::K_DOWN);
    key(kit::K_ENTER);  // taken: the cursor moves on over the ellipsoid to Save
    key(kit::K_ENTER);  // Save
    // The confirmation asks for a key, which only takes it down.
    term->push_check([this] {
      EXPECT_EQ(term->line(24).substr(0, 76),
                "Information saved at this time, press any key to continue (4 header records)")
          << screen();
    });
    key(' ');
  }

  // File - Quit, leaving the project unwritten when it asks.
  void quit_without_writing() {
    menu('F', 'Q');
    key(kit::K_TAB);
    key(kit::K_ENTER);
  }

  // File - Write BFILE under the name the form shows.
  void write_bfile() {
    menu('F', 'W');
    key(kit::K_TAB);
    key(kit::K_ENTER);
  }

  // The key that follows a confirmation on the status line.
  void confirm(const std::string& text) {
    expect_shown(text);
    key(' ');
  }

  kit_testing::ScratchDir dir;
  kit::ScriptTerminal* term = nullptr;
  std::string errors;
};
