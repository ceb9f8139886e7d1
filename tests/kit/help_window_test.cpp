// The help window on the scripted terminal: where it lies, what it says, how it scrolls.
#include <gtest/gtest.h>

#include "kit/memfile.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"
#include "memfile/help.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

// Counts from 1: numbered("help ", 10) gives the lines "help 1" to "help 10".
std::string numbered(const std::string& stem, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += stem + std::to_string(i) + "\n";
  return out;
}

// *LONG has ten lines for the window's four text rows, and the line of *WIDE is 100 characters for
// 78 columns, so both directions have something to scroll.
std::string help_file_text() {
  return "*SHORT\nline one\nline two\n*LONG,A\n" + numbered("help ", 10) + "*WIDE\n" +
         std::string("0123456789") + std::string(90, '-') + "\n*EMPTY\n";
}

// The box-drawing characters take several bytes in UTF-8, so the std::string constructor that
// repeats a single char cannot build these lines.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class HelpWindow : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    std::string path = dir_.write("help.txt", help_file_text());
    int rows = 0, cols = 0;
    // The row count has to be known before help_mf loads the file.
    mf_size(path.c_str(), &rows, &cols);
    mf_ = help_mf(path.c_str(), rows);
    ASSERT_TRUE(mf_);
  }
  void TearDown() override {
    mf_free(mf_);
    // The test with missing keywords leaves a kit error set, which must not carry over into the
    // next test.
    kit_clear_error();
    ScriptKit::TearDown();
  }
  // Runs the help of `chain`; `during` sees the screen after `keys`, then Esc leaves.
  void run(std::vector<std::string_view> chain, std::initializer_list<int> keys,
           std::function<void()> during, Window* msg = nullptr) {
    // The whole script is queued before show_help starts, because that call returns only once a
    // key closes the window.
    term->push_keys(keys);
    term->push_check(std::move(during));
    term->push_key(K_ESC);
    // mf_ is not passed on: show_help takes its sections from the file that help_mf loaded in
    // SetUp.
    show_help(chain, msg);
    kit_testing::expect_script_read_whole(*term, "the help window");
  }

  test::ScratchDir dir_;
  MFile* mf_ = nullptr;
};

TEST_F(HelpWindow, SixRowsAcrossTheScreenFromRow18WithTheExitMessage) {
  vs_puts(20, 0, "underneath", LA_NORMAL);
  // The window's borders are on rows 18 and 23, which leaves rows 19 to 22 for text. Without a
  // message window the hint goes to row 24.
  run({"*SHORT"}, {}, [&] {
    EXPECT_EQ(term->line(17), std::string(80, ' '));
    EXPECT_EQ(term->line(18), "┌" + repeat("─", 78) + "┐");
    EXPECT_EQ(term->line(19), "│line one" + std::string(70, ' ') + "│");
    EXPECT_EQ(term->line(20), "│line two" + std::string(70, ' ') + "│");
    EXPECT_EQ(term->line(22), "│" + std::string(78, ' ') + "│");
    EXPECT_EQ(term->line(23), "└" + repeat("─", 78) + "┘");
    EXPECT_EQ(term->line(24).find(HELP_EXIT_MSG), 0u);
    EXPECT_EQ(term->attr_at(19, 1), display_attr(LA_HELP));
  });
  // Closing the window brings back what it covered, and the hint on row 24 is cleared.
  EXPECT_EQ(row_text(20).substr(0, 10), "underneath");
  EXPECT_EQ(row_text(18), std::string(80, ' '));
  EXPECT_EQ(row_text(24), std::string(80, ' '));
  EXPECT_STREQ(mf_->kwdp, nullptr);  // the earlier selection (none) is back
}

TEST_F(HelpWindow, EnterLeavesToo) {
  // None of these keys closes the window or scrolls it, so the first line is still on top when the
  // check runs.
  term->push_keys({'x', K_F10, K_TAB});
  term->push_check([&] { EXPECT_EQ(term->line(19).rfind("│line one", 0), 0u); });
  term->push_key(K_ENTER);
  show_help({"*SHORT"}, nullptr);
  // Nothing is left in the script, so it was the Enter, its last key, that closed the window.
  EXPECT_EQ(term->pending_keys(), 0u);
  EXPECT_EQ(row_text(19), std::string(80, ' '));
}

struct ScrollCase {
  const char* section;
  std::vector<int> keys;
  std::string first_row;  // what row 19 begins with after the keys
};

TEST_F(HelpWindow, CursorPadAndWheelScroll) {
  // With ten lines in four rows, the last possible top line is 7. A page is four lines: K_PGDN
  // goes from 1 to 5 and then stops at 7, and K_PGUP from 7 gives 3. The wheel and the arrow keys
  // move by one line or one column, and stop at the edges.
  const ScrollCase cases[] = {
      {"*LONG", {}, "│help 1 "},
      {"*LONG", {K_DOWN}, "│help 2 "},
      {"*LONG", {K_DOWN, K_DOWN, K_UP}, "│help 2 "},
      {"*LONG", {K_UP}, "│help 1 "},
      {"*LONG", {K_PGDN}, "│help 5 "},
      {"*LONG", {K_PGDN, K_PGDN, K_PGDN}, "│help 7 "},
      {"*LONG", {K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_DOWN}, "│help 7 "},
      {"*LONG", {K_END}, "│help 7 "},
      {"*LONG", {K_END, K_PGUP}, "│help 3 "},
      {"*LONG", {K_END, K_HOME}, "│help 1 "},
      {"*LONG", {K_WHEEL_DOWN, K_WHEEL_DOWN}, "│help 3 "},
      {"*LONG", {K_WHEEL_DOWN, K_WHEEL_UP}, "│help 1 "},
      {"*WIDE", {K_RIGHT, K_RIGHT, K_RIGHT}, "│3456789---"},
      {"*WIDE", {K_RIGHT, K_LEFT, K_LEFT}, "│0123456789"},
  };
  // Each case opens a new window that starts at the top left, wherever the one before had scrolled
  // to.
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " after " + std::to_string(c.keys.size()) + " keys");
    for (int k : c.keys) term->push_key(k);
    term->push_check(
        [&] { EXPECT_EQ(term->line(19).rfind(c.first_row, 0), 0u) << term->line(19); });
    term->push_key(K_ESC);
    show_help({c.section}, nullptr);
  }
}

TEST_F(HelpWindow, MessageSaysToScrollOnlyWhenTheSectionIsLongerThanTheWindow) {
  run({"*LONG"}, {}, [&] { EXPECT_EQ(term->line(24).find(HELP_SCROLL_MSG), 0u); });
  // An empty section fits the window, so the hint speaks of leaving and not of scrolling.
  run({"*EMPTY"}, {}, [&] {
    EXPECT_EQ(term->line(24).find(HELP_EXIT_MSG), 0u);
    EXPECT_EQ(term->line(19), "│" + std::string(78, ' ') + "│");  // an empty help window
  });
}

TEST_F(HelpWindow, TheFormsMessageLineShowsTheHintAndComesBack) {
  Window* msg = wn_def(24, 0, 1, 80, LA_MESSAGE, nullptr);
  msg->up();
  v_stattpl(0, 0, "Key the station serial number", ATT_OWN, 2, msg);
  // With msg given, the hint is shown in the form's own line, and the text that was there must be
  // back after the Esc.
  run(
      {"*SHORT"}, {}, [&] { EXPECT_EQ(term->line(24).find(HELP_EXIT_MSG), 0u); }, msg);
  EXPECT_EQ(row_text(24).find("Key the station serial number"), 0u);
  wn_free(msg);
}

TEST_F(HelpWindow, MissingKeywordIsReportedAndTheChainGoesOn) {
  // Two keys for three entries: the empty one raises no pop-up. run() would report a key left
  // over.
  term->push_keys({K_SPACE, K_SPACE});  // dismiss the two error pop-ups
  run({"*NOPE", "", "*ALSO MISSING"}, {},
      [&] { EXPECT_EQ(term->line(19).rfind("│No help available", 0), 0u); });
  // Both missing keywords raise an error, and the later one is what stays recorded.
  EXPECT_EQ(kit_last_error_name(), "*ALSO MISSING");
}

TEST_F(HelpWindow, PlainTextShownAsItStandsAndSelectionRestored) {
  // Gives show_help a selection to put back, even though the plain text needs no section from the
  // file.
  ASSERT_TRUE(mf_kwdset("*LONG", mf_));
  run({"", "Key the antenna height in metres"}, {},
      [&] { EXPECT_EQ(term->line(19).rfind("│Key the antenna height in metres", 0), 0u); });
  EXPECT_STREQ(mf_->kwdp, "*LONG");
  // The ten lines of *LONG are in view again, not just its name.
  EXPECT_EQ(mf_->vln_q, 10);
}

}  // namespace
}  // namespace kit
