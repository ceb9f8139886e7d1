// The kit's own drawings, built in code: the window borders and titles, a menu bar and its
// pull-down, and the choice window, against their goldens.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "golden_screen.hpp"
#include "kit/borders.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/memfile.hpp"
#include "kit/menu.hpp"
#include "kit/terminal.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "memfile/choice.hpp"

namespace {

using namespace kit;

class GoldenKit : public kit_testing::ScriptKit {
 protected:
  // Refreshes first, since take reads what the terminal shows and not what is still waiting to be
  // drawn.
  golden::Shot now() {
    refresh();
    return golden::take(*term);
  }
  // Takes the screen when the reader gets to this point of the script.
  void shot_here(std::optional<golden::Shot>& shot) {
    // The check is queued among the keys and runs when the script reaches it, so `shot` must
    // outlive the call that reads the keys. It stays empty if the script never gets that far,
    // which the tests assert on.
    term->push_check([this, &shot] { shot = golden::take(*term); });
  }
};

// Every border style, with a title in each of its six places, some windows overlapping.
void show_windows(std::vector<Window*>& windows) {
  struct Framed {
    int row, col, rows, cols, att;
    const Border* border;
    const char* title;
    int place;
  };
  // By their positions and sizes the first two windows overlap in rows 5 to 9, columns 24 to 36;
  // the second is raised later. The last entry has neither border nor title.
  const Framed framed[] = {
      {1, 1, 9, 36, LA_WINDOW, _bdr_dln, " Double, top left ", TL_TOP_LEFT},
      {5, 24, 8, 30, LA_HELP, _bdr_sln, " Single, top centre ", TL_TOP_CENTRE},
      {1, 56, 6, 23, LA_ERROR, _bdr_sld, " Solid ", TL_TOP_RIGHT},
      {14, 1, 6, 24, LA_FORM, _bdr_spc, " Blank, bottom left ", TL_BOTTOM_LEFT},
      {14, 27, 6, 26, LA_CHOICE, _bdr_shd, " Shaded ", TL_BOTTOM_CENTRE},
      {14, 55, 6, 24, LA_MENU, _bdr_ast, " Stars ", TL_BOTTOM_RIGHT},
      {21, 1, 3, 78, LA_REVERSE, nullptr, nullptr, TL_NONE},
  };
  for (const Framed& f : framed) {
    Window* w = wn_def(f.row, f.col, f.rows, f.cols, f.att, f.border);
    // A fatal assertion leaves just this function. The caller goes on with the windows collected
    // so far and frees those.
    ASSERT_NE(w, nullptr);
    if (f.title) sw_title(f.title, LA_TITLE, f.place, w);
    w->put_text(0, 0, "First inside row");
    w->put_text(1, 2, "a text longer than the inside of its window is cut");
    w->up();
    windows.push_back(w);
  }
}

// The name serves both as the golden's file name and as the suffix of the test's name, so it must
// keep to letters, digits and underscores.
struct WindowMode {
  const char* name;
  bool utf8;
  bool colours;
};

class KitWindows : public GoldenKit, public ::testing::WithParamInterface<WindowMode> {};

TEST_P(KitWindows, MatchGolden) {
  const WindowMode& mode = GetParam();
  // The fixture's kit is already running with its own settings; it is shut down so that it can
  // start again in this mode.
  kit_exit();
  start(mode.utf8, mode.colours);
  std::vector<Window*> windows;
  show_windows(windows);
  golden::expect_screen(mode.name, now(),
                        std::string("Kit windows: every border style and title place") +
                            (mode.utf8 ? "" : ", ASCII borders") +
                            (mode.colours ? "" : ", monochrome"));
  for (Window* w : windows) wn_free(w);
}

INSTANTIATE_TEST_SUITE_P(Golden, KitWindows,
                         ::testing::Values(WindowMode{"kit_windows", true, true},
                                           WindowMode{"kit_windows_ascii_mono", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

std::int16_t stays(Form*) { return 0; }
// Bound to Quit alone. Its return value is what lets mn_proc come back at the end of the script.
std::int16_t closes(Form*) { return MN_CLOSED; }

TEST_F(GoldenKit, MenuBarAndPullDown) {
  Form* bar = mn_def(0, 0, 1, SCREEN_COLS, LA_MENU, nullptr);
  Form* file = mn_def(1, 0, 4, 12, LA_MENU, _bdr_sln);
  Form* edit = mn_def(1, 7, 5, 14, LA_MENU, _bdr_sln);
  // The fourth argument of mi_def is the place of the item's letter in its label, counted from 0:
  // 1 in " File " is the F behind the blank, and 2 in "Paste" is the s.
  mi_menu(file, mi_def(0, 1, " File ", 1, bar));
  mi_menu(edit, mi_def(0, 7, " Edit ", 1, bar));
  mi_call(&stays, mi_def(0, 13, " Tools ", 1, bar));
  // Pull-down items start in the second column: the first holds a check mark.
  mi_call(&stays, mi_def(0, 1, "New      ", 0, file));
  mi_call(&closes, mi_def(1, 1, "Quit     ", 0, file));
  mi_call(&stays, mi_def(0, 1, "Copy       ", 0, edit));
  mi_call(&stays, mi_def(1, 1, "Paste      ", 2, edit));  // the letter inside the label
  Field* wrap = mi_def(2, 1, "Wrap       ", 0, edit);
  mi_check(true, wrap);

  std::optional<golden::Shot> bar_shot, pulldown_shot, item_shot;
  // Shots and keys share one queue, so their order here decides what each shot sees: the bar
  // before E, the pull-down after it, and Paste highlighted after the arrow.
  shot_here(bar_shot);
  term->push_key('E');
  shot_here(pulldown_shot);
  term->push_key(K_DOWN);
  shot_here(item_shot);
  // Esc leaves Edit, F opens File and Q picks Quit, which ends the menu.
  term->push_keys({K_ESC, 'F', 'Q'});
  mn_proc(0, bar);
  EXPECT_EQ(term->pending_keys(), 0u);
  // The shots are copies, so the forms can go before the assertions, which may return early.
  for (Form* f : {bar, file, edit}) fm_free(f);

  ASSERT_TRUE(bar_shot && pulldown_shot && item_shot) << "the menu did not read every key";
  golden::expect_screen("kit_menu_bar", *bar_shot, "Kit menu: the bar, its first item highlighted");
  golden::expect_screen(
      "kit_menu_pulldown", *pulldown_shot,
      "Kit menu: Edit pulled down, its first item highlighted, a check mark on Wrap");
  golden::expect_screen(
      "kit_menu_pulldown_inner_letter", *item_shot,
      "Kit menu: Edit pulled down, Paste highlighted (its letter s is inside the label)");
}

TEST_F(GoldenKit, ChoiceWindow) {
  const kit_testing::ScratchDir folder;
  const std::string path = (folder.path() / "clist.txt").string();
  {
    std::ofstream out(path);
    out << "*COLOUR\n";
    for (const char* c : {"RED", "ORANGE", "YELLOW", "GREEN", "BLUE", "INDIGO", "VIOLET", "BLACK",
                          "WHITE", "GREY", "BROWN", "PINK"})
      out << c << "\n";
    ASSERT_TRUE(out.good());
  }
  int rows = 0, cols = 0;
  // The size comes first because mf_def needs the rows and columns before mf_rd can fill the
  // memory file.
  ASSERT_GT(mf_size(path.c_str(), &rows, &cols), 0);
  MFile* mf = mf_def(rows, cols);
  ASSERT_NE(mf, nullptr);
  ASSERT_TRUE(mf_rd(path.c_str(), mf));

  Window* behind = wn_def(3, 5, 14, 50, LA_FORM, _bdr_dln);
  ASSERT_NE(behind, nullptr);
  sw_title(" Behind the list ", LA_TITLE, TL_TOP_CENTRE, behind);
  behind->put_text(1, 2, "Colour");
  behind->up();

  ChoiceListDef list;
  list.section = "*COLOUR";
  list.chosen = 2;
  std::optional<golden::Shot> first, scrolled;
  shot_here(first);
  term->push_keys({K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN});
  shot_here(scrolled);
  term->push_key(K_ESC);
  // Runs until Esc is read, and both shots are taken inside this call.
  const ChoiceResult result = choose(mf, list, 10, ChoicePlace{5, 20, nullptr, {}});
  EXPECT_EQ(result.outcome, ChoiceOutcome::Left);
  wn_free(behind);
  mf_free(mf);

  ASSERT_TRUE(first && scrolled) << "the choice window did not read every key";
  golden::expect_screen("kit_choice", *first,
                        "Kit choice window: 12 lines, 8 shown, the third highlighted");
  golden::expect_screen("kit_choice_scrolled", *scrolled,
                        "Kit choice window: seven lines further down, the list scrolled");
}

}  // namespace
