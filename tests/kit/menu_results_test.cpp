// What selecting an item does: callback results, check marks, forms and their return level.
#include <gtest/gtest.h>

#include "kit/errors.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"
#include "menu_support.hpp"

namespace kit::menutest {
namespace {

struct ResultCase {
  const char* name;
  std::int16_t result;
  std::vector<std::string> open;  // after the callback of "Deep", two levels below the bar
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ResultCase. A failing case then prints its name instead of the raw bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class CallbackResult : public MenuFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(CallbackResult, ClosesThatManyLevelsButNeverTheBar) {
  const ResultCase& c = GetParam();
  // Set before run(), because the callback looks its result up by label at the moment it is
  // called.
  result["Deep"] = c.result;
  // From the bar 'e' opens Edit, 'm' opens More and 'd' runs Deep, so three levels are open when
  // the result takes effect.
  term->push_keys({'e', 'm', 'd'});
  expect_open(c.open, c.name);
  EXPECT_EQ(run(), MN_CLOSED);
  // Quit is logged too, since run() adds the leaving keys behind the script and they select it.
  EXPECT_EQ(ran, (std::vector<std::string>{"Deep", "Quit"}));
}

// With bar, edit and more open, 1 takes away more and 2 takes away edit as well. A result of 5
// asks for more levels than there are and stops at the bar, where -1 ends too.
INSTANTIATE_TEST_SUITE_P(Menus, CallbackResult,
                         ::testing::Values(ResultCase{"Zero", 0, {"bar", "edit", "more"}},
                                           ResultCase{"One", 1, {"bar", "edit"}},
                                           ResultCase{"Two", 2, {"bar"}},
                                           ResultCase{"MoreThanThereAre", 5, {"bar"}},
                                           ResultCase{"MinusOne", -1, {"bar"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFixture, MinusTwoClosesEveryLevelAndEndsTheRun) {
  result["Deep"] = -2;
  term->push_keys({'e', 'm', 'd'});
  EXPECT_EQ(run(), MN_CLOSED);
  EXPECT_EQ(ran, (std::vector<std::string>{"Deep"}));
  EXPECT_TRUE(open_levels().empty());
  // The five keys are those run() pushed: three Esc, 'f' and 'q'.
  EXPECT_EQ(term->pending_keys(), 5u);  // the way out was never needed
  EXPECT_EQ(term->line(0).find("File"), std::string::npos);
}

TEST_F(MenuFixture, PositiveResultOnTheBarKeepsTheBar) {
  result["Tools"] = 3;
  term->push_keys({'t', K_LEFT, K_ENTER});  // back on Edit: its pull-down opens
  expect_open({"bar", "edit"}, "after Tools returned 3");
  run();
  EXPECT_EQ(ran, (std::vector<std::string>{"Tools", "Quit"}));
}

struct CheckCase {
  const char* name;
  char mncheckmark;
  char32_t shown;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckMark : public MenuFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckMark, SelectingFlipsTheMarkBesideTheItem) {
  const CheckCase& c = GetParam();
  // The mark belongs to the menu, not to the item, so it is set on the Edit pull-down that holds
  // Wrap.
  edit->checkmark = c.mncheckmark;
  // The Edit pull-down opens at column 7, row 1; "Wrap" is its third item, the mark in the
  // column before its label.
  term->push_keys({'e', 'w'});
  term->push_check([this, &c] {
    // Row 4 is the window's row 1, plus 1 for the border, plus item row 2. Column 9 is 7, plus 1
    // for the border, plus item column 1.
    EXPECT_EQ(term->find("Wrap").row, 4);
    EXPECT_EQ(term->find("Wrap").col, 9);
    EXPECT_EQ(term->char_at(4, 8), c.shown);
    EXPECT_TRUE(wrap->checked);
  });
  // The pull-down is still open after the first selection, so the letter alone selects Wrap again,
  // this time in upper case.
  term->push_key('W');
  term->push_check([this] {
    EXPECT_EQ(term->char_at(4, 8), U' ');
    EXPECT_FALSE(wrap->checked);
  });
  run();
}

INSTANTIATE_TEST_SUITE_P(Menus, CheckMark,
                         ::testing::Values(CheckCase{"KitDefaultWhenZero", 0, U'√'},
                                           CheckCase{"CodePage437Check", '\xFB', U'√'},
                                           CheckCase{"MenusOwnCharacter", '+', U'+'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFixture, ErrorsRefuseToRun) {
  // The error hook is shared by the whole program, so it is saved here and put back at the end for
  // the tests that follow.
  const KitHook saved = _errfp;
  _errfp = nullptr;
  Form data(FM_DATA);
  Form* empty = mn_def(0, 0, 1, 80, LA_MENU, nullptr);
  struct {
    Form* menu;
    int error;
  } cases[] = {{nullptr, KE_NULLP}, {&data, KE_WRONGKIND}, {empty, KE_BADPARAM}};
  for (auto& c : cases) {
    // Cleared on each pass, so that the code left by one case cannot satisfy the next.
    _kit_err = 0;
    EXPECT_EQ(mn_proc(0, c.menu), -1);
    EXPECT_EQ(_kit_err, c.error);
  }
  fm_free(empty);
  _errfp = saved;
  kit_clear_error();
}

}  // namespace
}  // namespace kit::menutest
