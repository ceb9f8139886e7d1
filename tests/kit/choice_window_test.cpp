// The choice window on the scripted terminal: what it shows, its keys and what it gives.
#include <gtest/gtest.h>

#include "kit/field.hpp"
#include "kit/help.hpp"
#include "kit/memfile.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"
#include "memfile/choice.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

// Each is 25 characters long, the default width of run(), so these items come back neither cut nor
// padded.
const char* const kDatums[] = {"NORTH AMERICAN DATUM-27  ", "NORTH AMERICAN DATUM-83  ",
                               "WORLD GEODETIC SYS.-72   ", "WORLD GEODETIC SYS.-84   "};

// Gives each test its section: four datums, one with no lines, one with 20 lines to scroll, and
// one whose lines are deferred.
std::string clist_text() {
  std::string out = "*DATUM\n";
  for (const char* d : kDatums) out += std::string(d) + "\n";
  out += "*EMPTY\n*MANY\n";
  for (int i = 1; i <= 20; ++i) out += "item " + std::to_string(i) + "\n";
  out += "*UNITS,A\nMB\nIN\nMM\n";
  return out;
}

// Opens the list over a real choice file on the scripted terminal. The tests change list_ and
// place_ before the call and read list_.chosen after it.
class ChoiceWindow : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    mf_ = test::load_sized(dir_.write("clist.txt", clist_text()));
    ASSERT_TRUE(mf_);
    list_.section = "*DATUM";
    // Counted from 0. The second item leaves room to move both up and down.
    list_.chosen = 1;
  }
  void TearDown() override {
    mf_free(mf_);
    kit_clear_error();
    ScriptKit::TearDown();
  }
  // The keys go behind whatever the test has already queued, so checks must be pushed before this
  // call. When a list opens, the queue has to end with something that closes it, since choose
  // returns only then.
  ChoiceResult run(std::initializer_list<int> keys, int width = 25) {
    term->push_keys(keys);
    ChoiceResult r = choose(mf_, list_, width, place_);
    kit_testing::expect_script_read_whole(*term, "the choice list");
    return r;
  }
  // Whether screen row `row` shows `text` from column `col` on.
  bool row_starts(int row, int col, const std::string& text) {
    // Built cell by cell, because a border character is several bytes in UTF-8 and a byte position
    // in the row would not be a column.
    std::string shown;
    for (int c = col; c < 80; ++c) shown += utf8_encode(term->char_at(row, c));
    return shown.rfind(text, 0) == 0;
  }

  test::ScratchDir dir_;
  MFile* mf_ = nullptr;
  ChoiceListDef list_;
  // The top left corner of the border, so the first item stands at row 6 and its text starts at
  // column 11.
  ChoicePlace place_{5, 10, nullptr, {}};
};

// Item 1 is on row 7, and its highlight must span columns 11 to 35, the full 25 characters.
TEST_F(ChoiceWindow, ShowsTheSectionWithTheCurrentItemHighlighted) {
  vs_puts(6, 0, "underneath the choices", LA_NORMAL);
  term->push_check([&] {
    EXPECT_TRUE(row_starts(5, 10, "┌" + std::string("─────────────────────────") + "┐"));
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(row_starts(6 + i, 10, std::string("│") + kDatums[i] + "│")) << i;
    EXPECT_TRUE(row_starts(10, 10, "└"));
    EXPECT_EQ(term->attr_at(7, 11), display_attr(LA_CHOICE_HI));
    EXPECT_EQ(term->attr_at(7, 35), display_attr(LA_CHOICE_HI));  // the whole row
    EXPECT_EQ(term->attr_at(6, 11), display_attr(LA_CHOICE));
    EXPECT_EQ(term->line(24).find(CHOICE_MSG), 0u);
  });
  ChoiceResult r = run({K_ESC});
  EXPECT_EQ(r.outcome, ChoiceOutcome::Left);
  EXPECT_EQ(list_.chosen, 1);
  // Closing the window brings back the text it covered and clears the message line.
  EXPECT_EQ(row_text(6).find("underneath the choices"), 0u);
  EXPECT_EQ(row_text(24), std::string(80, ' '));
}

struct KeyCase {
  const char* what;
  std::vector<int> keys;
  int taken;  // item taken, -1: left by Esc
};

// The arrow keys stop at the ends, while a letter goes to the next item that starts with it, in
// either case, and wraps: from item 1, w gives 2, w again 3, and n then 0.
TEST_F(ChoiceWindow, KeysMoveTheHighlightEnterTakesEscLeaves) {
  const KeyCase cases[] = {
      {"enter", {K_ENTER}, 1},
      {"down", {K_DOWN, K_ENTER}, 2},
      {"up past the top", {K_UP, K_UP, K_UP, K_ENTER}, 0},
      {"down past the end", {K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_ENTER}, 3},
      {"end", {K_END, K_ENTER}, 3},
      {"home", {K_END, K_HOME, K_ENTER}, 0},
      {"page down", {K_PGDN, K_ENTER}, 3},
      {"page up", {K_PGUP, K_ENTER}, 0},
      {"wheel", {K_WHEEL_DOWN, K_WHEEL_DOWN, K_WHEEL_UP, K_ENTER}, 2},
      {"letter", {'w', K_ENTER}, 2},
      {"letter again", {'W', 'w', K_ENTER}, 3},
      {"letter wraps", {'w', 'w', 'n', K_ENTER}, 0},
      {"unknown keys", {K_F10, K_TAB, K_ENTER}, 1},
      {"esc", {K_ESC}, -1},
      {"moved then esc", {K_DOWN, K_DOWN, K_ESC}, -1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Taking an item writes its number here, so every case has to start afresh.
    list_.chosen = 1;
    for (int k : c.keys) term->push_key(k);
    ChoiceResult r = choose(mf_, list_, 25, place_);
    // A key left over would mean that the list closed too early.
    EXPECT_EQ(term->pending_keys(), 0u);
    if (c.taken < 0) {
      EXPECT_EQ(r.outcome, ChoiceOutcome::Left);
      EXPECT_EQ(list_.chosen, 1);
    } else {
      EXPECT_EQ(r.outcome, ChoiceOutcome::Taken);
      EXPECT_EQ(r.text, kDatums[c.taken]);
      EXPECT_EQ(list_.chosen, c.taken);
    }
  }
}

// The window's top border is on row 5, so row 9 is item 3. The click takes it without Enter; the
// first click, at row 2, must leave the list open.
TEST_F(ChoiceWindow, AClickOnALineTakesItAndAClickOutsideDoesNothing) {
  term->push_click(2, 2);
  term->push_click(9, 12);  // the fourth line
  ChoiceResult r = run({});
  EXPECT_EQ(r.outcome, ChoiceOutcome::Taken);
  EXPECT_EQ(r.text, kDatums[3]);
  EXPECT_EQ(list_.chosen, 3);
}

TEST_F(ChoiceWindow, TheFieldGetsItsWidthCutOrPadded) {
  ChoiceResult cut = run({K_ENTER}, 5);
  EXPECT_EQ(cut.text, "NORTH");
  list_.section = "*UNITS";
  // The first run left 1 here; from 0, one step down reaches IN, which is padded to four
  // characters.
  list_.chosen = 0;
  ChoiceResult padded = run({K_DOWN, K_ENTER}, 4);
  EXPECT_EQ(padded.text, "IN  ");
}

// Page down moves the highlight by the eight visible rows, from item 1 to item 9, but the list
// scrolls only as far as needed to show it, by one line. End puts item 20 on the last row, so item
// 13 is on the first.
TEST_F(ChoiceWindow, LongListsScrollWithTheHighlight) {
  list_.section = "*MANY";
  list_.chosen = 0;
  term->push_keys({K_PGDN});
  term->push_check([&] {
    EXPECT_TRUE(row_starts(6, 10, "│item 2 "));  // eight rows shown: items 2..9
    EXPECT_TRUE(row_starts(13, 10, "│item 9 "));
    EXPECT_EQ(term->attr_at(13, 11), display_attr(LA_CHOICE_HI));
  });
  term->push_keys({K_END});
  term->push_check([&] { EXPECT_TRUE(row_starts(6, 10, "│item 13")); });
  ChoiceResult r = run({K_ENTER}, 7);
  EXPECT_EQ(r.text, "item 20");
  EXPECT_EQ(list_.chosen, 19);
}

TEST_F(ChoiceWindow, NoChoicesForAnEmptyOrMissingSection) {
  list_.section = "*EMPTY";
  // No key is queued: an empty section returns at once, without opening a window or a pop-up.
  EXPECT_EQ(run({}).outcome, ChoiceOutcome::NoChoices);
  list_.section = "*MISSING";
  EXPECT_EQ(run({K_SPACE}).outcome, ChoiceOutcome::NoChoices);  // the key ends the error pop-up
  EXPECT_EQ(kit_last_error_name(), "*MISSING");
  EXPECT_EQ(choose(nullptr, list_, 25, place_).outcome, ChoiceOutcome::NoChoices);
  EXPECT_EQ(list_.chosen, 1);
}

// The list reads *DATUM, and afterwards the file must stand at *UNITS again with its three lines
// counted.
TEST_F(ChoiceWindow, TheEarlierSelectionIsRestored) {
  ASSERT_TRUE(mf_kwdset("*UNITS", mf_));
  run({K_ENTER});
  EXPECT_STREQ(mf_->kwdp, "*UNITS");
  EXPECT_EQ(mf_->vln_q, 3);
}

TEST_F(ChoiceWindow, KeptOnScreenNearTheBottom) {
  place_.row = 22;
  place_.col = 70;
  term->push_check([&] {
    // Six rows and 27 columns: moved up to row 19 and left to column 53.
    EXPECT_EQ(term->char_at(19, 53), U'┌');
    // The lower right corner ends up in the last cell of the 25 by 80 screen.
    EXPECT_EQ(term->char_at(24, 79), U'┘');
  });
  run({K_ESC});
}

// The size counts the inside, without the border. Of the five spare columns in the top line, two
// go left of the centred title and three right.
TEST_F(ChoiceWindow, SizeBorderAndTitleFromTheList) {
  list_.rows = 2;
  list_.cols = 10;
  list_.border = 2;
  list_.title = "Datum";
  list_.title_loc = 2;
  term->push_check([&] {
    EXPECT_TRUE(row_starts(5, 10, "╔══Datum═══╗"));
    EXPECT_TRUE(row_starts(6, 10, "║NORTH AMER║"));
    EXPECT_TRUE(row_starts(7, 10, "║NORTH AMER║"));
    EXPECT_TRUE(row_starts(8, 10, "╚══════════╝"));
  });
  term->push_keys({K_DOWN, K_DOWN});
  term->push_check([&] { EXPECT_TRUE(row_starts(7, 10, "║WORLD GEOD║")); });
  // The narrow window cuts only what is shown; the field still gets the full text.
  EXPECT_EQ(run({K_ENTER}).text, kDatums[3]);
}

TEST_F(ChoiceWindow, HelpKeyShowsTheListsHelpThenTheForms) {
  place_.form_help = "Pick the datum of the project";
  // Checks run when the script reaches them, so the first sees the help and the second the list
  // with its own message back.
  term->push_key(K_F1);
  term->push_check([&] {
    EXPECT_TRUE(row_starts(19, 0, "│Pick the datum of the project"));
    EXPECT_EQ(term->line(24).find(HELP_EXIT_MSG), 0u);
  });
  term->push_key(K_ESC);  // leaves the help, not the list
  term->push_check([&] { EXPECT_EQ(term->line(24).find(CHOICE_MSG), 0u); });
  list_.help = "";
  ChoiceResult r = run({K_DOWN, K_ENTER});
  // The highlight survived the help: one step down from item 1 gives item 2.
  EXPECT_EQ(r.text, kDatums[2]);
}

}  // namespace
}  // namespace kit
