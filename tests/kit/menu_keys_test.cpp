// Moving in a menu: the bar, pull-downs, selection letters, Esc, the mouse, and the screen.
#include <gtest/gtest.h>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"
#include "menu_support.hpp"

namespace kit::menutest {
namespace {

using MenuKeys = MenuFixture;

// The labels start at columns 1, 8 and 15. The highlight covers a whole label, letter included, so
// the letter gets its own colour back only when the highlight moves on.
TEST_F(MenuKeys, BarOnRowZeroHighlightsItemAndShowsSelectionLetters) {
  term->push_check([this] {
    EXPECT_EQ(term->line(0).substr(0, 21), " File   Edit   Tools ");
    // File is highlighted as one bar, its letter included; Edit shows its letter.
    for (int col = 1; col < 5; ++col)
      EXPECT_EQ(term->attr_at(0, col), display_attr(LA_MENU_HI)) << col;
    EXPECT_EQ(term->attr_at(0, 8), display_attr(LA_MENU_SEL));  // E of Edit
    EXPECT_EQ(term->attr_at(0, 9), display_attr(LA_MENU));
  });
  term->push_key(K_RIGHT);
  term->push_check([this] {
    EXPECT_EQ(term->attr_at(0, 1), display_attr(LA_MENU_SEL));  // F of File again
    EXPECT_EQ(term->attr_at(0, 2), display_attr(LA_MENU));
    EXPECT_EQ(term->attr_at(0, 8), display_attr(LA_MENU_HI));
    EXPECT_EQ(term->attr_at(0, 9), display_attr(LA_MENU_HI));
  });
  EXPECT_EQ(run(), MN_CLOSED);
  // "Quit" comes from the way out that ends the run, so here it means that no other item was run.
  EXPECT_EQ(ran, (std::vector<std::string>{"Quit"}));
}

TEST_F(MenuKeys, PullDownOpensUnderItsBarItemAndEscRestoresTheScreen) {
  // Written before the menu starts, at a place the File pull-down will cover, so that there is
  // something to hide and bring back.
  vs_puts(3, 0, "behind the pull-down", LA_NORMAL);
  std::string before;
  // Taken inside the run, because the bar is not on the screen before that. The string outlives
  // the checks, since run() returns before the test ends.
  term->push_check([this, &before] { before = term->text(); });
  term->push_key(K_DOWN);
  term->push_check([this] {
    // Row 0 is the bar and row 1 the upper border, so the first item is on row 2.
    EXPECT_EQ(term->find("New").row, 2);
    EXPECT_EQ(term->find("New").col, 2);  // under the F of "File"
    EXPECT_EQ(term->char_at(1, 0), U'┌');
    EXPECT_EQ(term->find("behind").row, -1);
  });
  term->push_key(K_ESC);
  expect_open({"bar"}, "after Esc");
  term->push_check([this, &before] { EXPECT_EQ(term->text(), before); });
  run();
  EXPECT_EQ(ran, (std::vector<std::string>{"Quit"}));
}

// Kept at file level so that the backdrop function needs no capture. It outlasts a test, so its
// user resets it first.
int backdrops = 0;

// F10 on the bar opens the highlighted item's pull-down; the backdrop is drawn as the menu
// starts and again after each item's action.
TEST_F(MenuKeys, F10OpensThePullDownAndTheBackdropFollowsEachAction) {
  backdrops = 0;
  set_menu_backdrop([] { ++backdrops; });
  term->push_check([] { EXPECT_EQ(backdrops, 1); });
  term->push_key(K_F10);
  expect_open({"bar", "file"}, "after F10");
  term->push_key('n');  // New: its callback runs, and the backdrop is drawn again
  term->push_check([] { EXPECT_EQ(backdrops, 2); });
  run();
  // Taken off again so that menus in later tests do not draw it.
  set_menu_backdrop(nullptr);
  EXPECT_EQ(ran, (std::vector<std::string>{"New", "Quit"}));
}

// Esc closes pull-downs, but the bar itself stays; the run still needs its ordinary way out, which
// adds "Quit".
TEST_F(MenuKeys, EscOnTheBarDoesNotLeave) {
  term->push_keys({K_ESC, K_ESC});
  expect_open({"bar"}, "after Esc on the bar");
  EXPECT_EQ(run(), MN_CLOSED);
  EXPECT_EQ(ran, (std::vector<std::string>{"Quit"}));
}

struct KeyCase {
  const char* name;
  std::vector<int> keys;
  std::vector<std::string> ran;  // before the way out
  std::vector<std::string> open;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class MenuKeyTable : public MenuFixture, public ::testing::WithParamInterface<KeyCase> {};

// The check on `ran` is queued before the way out, so the expected lists do not contain "Quit".
TEST_P(MenuKeyTable, KeysSelectItems) {
  const KeyCase& c = GetParam();
  for (int k : c.keys) term->push_key(k);
  expect_open(c.open, c.name);
  term->push_check([&c] { EXPECT_EQ(ran, c.ran) << c.name; });
  run();
}

// An item that is run leaves its pull-down open. Up from Copy, the first item, wraps to the last
// one, which opens the cascade. Right inside the cascade closes both levels and moves to Tools;
// that has no pull-down, so only the bar is left and Enter runs it. In the case of no match, 'n'
// belongs to New in the File pull-down and so does nothing in Edit.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuKeyTable,
    ::testing::Values(
        KeyCase{"LetterOpensPullDownAndLetterSelects", {'f', 'o'}, {"Open"}, {"bar", "file"}},
        KeyCase{"LettersIgnoreCase", {'E', 'C'}, {"Copy"}, {"bar", "edit"}},
        KeyCase{"SelectionCharacterInsideTheLabel", {'e', 'S'}, {"Paste"}, {"bar", "edit"}},
        KeyCase{"LetterOfNoItemSelectsNothing", {'e', 'z', 'n'}, {}, {"bar", "edit"}},
        KeyCase{"LetterOfTheBarCallback", {'t'}, {"Tools"}, {"bar"}},
        KeyCase{"EnterOnBarOpensPullDown", {K_ENTER, K_DOWN, K_ENTER}, {"Open"}, {"bar", "file"}},
        KeyCase{"UpWrapsToTheLastItem", {'e', K_UP, K_ENTER}, {}, {"bar", "edit", "more"}},
        KeyCase{"RightMovesToTheNeighboursPullDown",
                {K_DOWN, K_RIGHT, K_ENTER},
                {"Copy"},
                {"bar", "edit"}},
        KeyCase{"LeftWrapsRoundTheBar", {K_LEFT, K_ENTER}, {"Tools"}, {"bar"}},
        KeyCase{"LeftFromPullDownGoesToBarItemWithoutOne", {K_DOWN, K_LEFT}, {}, {"bar"}},
        KeyCase{"RightOpensTheCascade",
                {'e', K_UP, K_RIGHT, K_DOWN, K_ENTER},
                {"Other"},
                {"bar", "edit", "more"}},
        KeyCase{"RightInTheCascadeGoesToTheNextBarItem",
                {'e', 'm', K_RIGHT, K_ENTER},
                {"Tools"},
                {"bar"}},
        KeyCase{"LeftClosesOnlyTheCascade", {'e', 'm', K_LEFT, 'c'}, {"Copy"}, {"bar", "edit"}},
        KeyCase{"EscClosesOneLevelAtATime", {'e', 'm', K_ESC}, {}, {"bar", "edit"}},
        KeyCase{"EscTwiceBackToTheBar", {'e', 'm', K_ESC, K_ESC}, {}, {"bar"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit::menutest

namespace kit::menutest {
namespace {

// Clicks are given as row and column. A second click on the same label closes its pull-down, even
// at another column of the label, and so does a click outside. Picking Paste leaves Edit open,
// while clicking Tools closes it and runs Tools at once.
TEST_F(MenuKeys, MouseOpensAndClosesPullDownsAndPicksItems) {
  term->push_click(0, 9);  // "Edit"
  expect_open({"bar", "edit"}, "click on Edit");
  term->push_click(0, 10);  // "Edit" again
  expect_open({"bar"}, "second click on Edit");
  term->push_click(0, 2);    // "File"
  term->push_click(20, 60);  // nowhere
  expect_open({"bar"}, "click outside");
  term->push_click(0, 9);
  term->push_click(3, 10);  // "Paste" in the Edit pull-down (row 1 is its border)
  expect_open({"bar", "edit"}, "click on Paste");
  term->push_click(0, 16);  // "Tools"
  expect_open({"bar"}, "click on Tools");
  run();
  EXPECT_EQ(ran, (std::vector<std::string>{"Paste", "Tools", "Quit"}));
}

}  // namespace
}  // namespace kit::menutest

namespace kit::menutest {
namespace {

TEST_F(MenuKeys, SkippedItemIsPassedOverAndItsLetterRefused) {
  // A skipped item stays in the menu but can be reached neither by arrow nor by letter.
  sf_opt(SFO_SKIP, true, edit->items[1].field.get());  // "Paste"
  term->push_keys({'e', K_DOWN, K_ENTER});             // from Copy straight to Wrap
  term->push_check([this] { EXPECT_TRUE(wrap->checked); });
  // This is Paste's letter, as the key table above shows. It must cause the one beep and run
  // nothing. Wrap only changes its mark, so it does not appear in `ran` either.
  term->push_key('s');
  run();
  EXPECT_EQ(ran, (std::vector<std::string>{"Quit"}));
  EXPECT_EQ(term->beeps(), 1);
}

}  // namespace
}  // namespace kit::menutest

namespace kit::menutest {
namespace {

// With a single item there is nowhere to move inside the pull-down, so Left and Right must act on
// the bar. Right from Tools wraps to File and opens its pull-down; Left wraps back and opens this
// one again.
TEST_F(MenuKeys, PullDownOfOneItemPassesLeftAndRightToTheBar) {
  Form* one = mn_def(10, 40, 3, 10, LA_MENU, _bdr_sln);
  mi_def(0, 1, "Only", 0, one);
  mi_menu(one, bar->items[2].field.get());  // "Tools" now opens it
  term->push_keys({'t', K_RIGHT});
  expect_open({"bar", "file"}, "Right from the one-item pull-down");
  term->push_key(K_LEFT);
  term->push_check([this, one] {
    // The window itself is checked as well as the text, since the pull-down must be open again and
    // not merely its bar item highlighted.
    EXPECT_TRUE(wnisup(one->wnp));
    EXPECT_EQ(term->find("Only").row, 2);
  });
  run();
  // This form is made by the test and not by the fixture. It can be freed only after run(),
  // because the Tools item and the queued check use it until then.
  fm_free(one);
}

}  // namespace
}  // namespace kit::menutest
