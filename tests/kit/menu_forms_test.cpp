// Items that run a form, and the help key in a menu.
#include <gtest/gtest.h>

#include "kit/keys.hpp"
#include "kit/memfile.hpp"
#include "memfile/help.hpp"
#include "memfile_support.hpp"
#include "menu_support.hpp"

namespace kit::menutest {
namespace {

struct FormCase {
  const char* name;
  int ret_level;
  std::vector<int> form_keys;     // typed in the form (and the form after it)
  std::vector<std::string> ran;   // forms begun
  std::vector<std::string> open;  // menu levels open afterwards
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class FormItem : public MenuFixture, public ::testing::WithParamInterface<FormCase> {};

// Keys and checks are queued first and played back in order once run() starts, so each check sees
// the screen as the keys before it left it.
TEST_P(FormItem, RunsTheFormChainThenClosesItsReturnLevel) {
  const FormCase& c = GetParam();
  form->ret_level = c.ret_level;
  term->push_keys({'e', 'f'});
  term->push_check([this] {
    // Both texts must be on the screen at once: the form lies over the pull-down without closing
    // it.
    EXPECT_EQ(term->find("Name").row, 10);  // the form over the open pull-down
    EXPECT_EQ(term->find("Copy").row, 2);
    EXPECT_TRUE(term->cursor().visible);  // on the form's field
  });
  for (int k : c.form_keys) term->push_key(k);
  expect_open(c.open, c.name);
  // Back in the menu the form's cursor is not left blinking on the screen.
  term->push_check([this, &c] { EXPECT_FALSE(term->cursor().visible) << c.name; });
  term->push_check([&c] { EXPECT_EQ(ran, c.ran) << c.name; });
  run();
}

// Level 0 leaves the pull-down open, while 1 and -1 both close it and leave the bar. Esc ends the
// chain at formA; F10 goes on to formB, where Esc ends it.
INSTANTIATE_TEST_SUITE_P(
    Menus, FormItem,
    ::testing::Values(
        FormCase{"QuitKeepsThePullDown", 0, {K_ESC}, {"formA"}, {"bar", "edit"}},
        FormCase{"ReturnLevelOne", 1, {K_ESC}, {"formA"}, {"bar"}},
        FormCase{"ReturnLevelMinusOne", -1, {K_ESC}, {"formA"}, {"bar"}},
        FormCase{
            "ExitGoesOnToTheNextForm", 0, {K_F10, K_ESC}, {"formA", "formB"}, {"bar", "edit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFixture, FormWithReturnLevelMinusTwoEndsTheRun) {
  form->ret_level = -2;
  term->push_keys({'e', 'f', K_ESC});
  EXPECT_EQ(run(), MN_CLOSED);
  EXPECT_EQ(ran, (std::vector<std::string>{"formA"}));
  // Level -2 closes the bar as well, so the run ends by itself and no "Quit" follows formA.
  EXPECT_TRUE(open_levels().empty());
}

struct HelpCase {
  const char* name;
  const char* item_help;
  bool help_file;
  const char* shown;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class MenuHelp : public MenuFixture, public ::testing::WithParamInterface<HelpCase> {
 protected:
  void TearDown() override {
    // Stays null in the cases without a help file. Freeing here also covers a test that stopped at
    // an ASSERT.
    if (help_) mf_free(help_);
    MenuFixture::TearDown();
  }
  test::ScratchDir dir_;
  MFile* help_ = nullptr;
};

TEST_P(MenuHelp, F1ShowsTheItemsHelpThenTheMenus) {
  const HelpCase& c = GetParam();
  if (c.help_file) {
    help_ = test::load_sized(dir_.write("help.txt",
                                        "*MENU HELP\nArrows move, Enter selects\n"
                                        "*COPY\nCopies the line\n"));
    ASSERT_TRUE(help_);
    // load_sized only makes and reads the memory file; this call makes it the one that F1 looks
    // in.
    set_help_file(help_);
  }
  edit->items[0].field->help = c.item_help;  // "Copy"
  term->push_keys({'e', K_F1});
  // The row is compared so that the text counts only inside the help window. Text that is not
  // found gives row -1 and fails as well.
  term->push_check([this, &c] { EXPECT_GE(term->find(c.shown).row, HELP_WN_ROW) << c.name; });
  term->push_key(K_ESC);  // leaves the help
  expect_open({"bar", "edit"}, c.name);
  term->push_check([this, &c] { EXPECT_EQ(term->find(c.shown).row, -1) << c.name; });
  run();
  // The kit's pointer is cleared before TearDown frees the file, and the next case starts without
  // help.
  set_help_file(nullptr);
}

// Help text with a star names a section of the help file, and other text is shown as it stands. An
// empty one falls back to the menu's own help. Without a file, a section name leads to the "No
// help available" message.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuHelp,
    ::testing::Values(HelpCase{"ItemKeyword", "*COPY", true, "Copies the line"},
                      HelpCase{"ItemText", "Copy it", false, "Copy it"},
                      HelpCase{"MenuHelpWhenItemHasNone", "", true, "Arrows move"},
                      HelpCase{"NoHelpFile", "*COPY", false, "No help available"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit::menutest
