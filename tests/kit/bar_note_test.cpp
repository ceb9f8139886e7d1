// The note at the right end of a menu bar follows what the program says each time the menu
// waits for a key.
#include <gtest/gtest.h>

#include <string>

#include "kit/keys.hpp"
#include "kit/menu.hpp"
#include "menu_support.hpp"

namespace kit::menutest {
namespace {

std::string g_note;
std::string the_note() { return g_note; }

class BarNote : public MenuFixture {
 protected:
  void TearDown() override {
    set_bar_note(nullptr);
    MenuFixture::TearDown();
  }
};

TEST_F(BarNote, StandsAtTheRightEndAndFollowsTheProgram) {
  g_note = "FIRST.BFL *";
  set_bar_note(the_note);
  term->push_check([this] {
    EXPECT_EQ(term->line(0).substr(80 - 12), "FIRST.BFL * ");
    EXPECT_EQ(term->line(0).substr(0, 21), " File   Edit   Tools ") << "the items stay";
  });
  term->push_check([] { g_note = "B.BFL"; });
  term->push_key(K_RIGHT);
  // The shorter note leaves nothing of the longer one behind.
  term->push_check([this] { EXPECT_EQ(term->line(0).substr(80 - 12), "      B.BFL "); });
  EXPECT_EQ(run(), MN_CLOSED);
}

TEST_F(BarNote, NoneSetLeavesTheBarAsItIs) {
  term->push_check([this] { EXPECT_EQ(term->line(0).find_last_not_of(' '), 19u); });
  EXPECT_EQ(run(), MN_CLOSED);
}

}  // namespace
}  // namespace kit::menutest
