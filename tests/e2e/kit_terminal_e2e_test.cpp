// The kit's station card in tmux under the terminal types clerks use: the raw bytes that
// other terminals send for their keys, flow-control keys, a larger window and a plain locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "kit_testing/scratch_dir.hpp"
#include "tmux_session.hpp"

namespace {

using e2e::TmuxSession;

std::unique_ptr<TmuxSession> start_demo(const std::string& term, const std::string& locale,
                                        const std::string& result, int cols = 80, int rows = 25) {
  const std::string cmd = "TERM=" + term + " LC_ALL=" + locale + " " +
                          e2e::shell_quote(KITDEMO_BIN) + " " + e2e::shell_quote(KITDEMO_CLIST) +
                          " " + e2e::shell_quote(result);
  return std::make_unique<TmuxSession>(cmd, cols, rows);
}

std::vector<std::string> rows_of(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

class DemoOnTerm : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  }
  kit_testing::ScratchDir scratch;
};

// Unknown sequences and Alt-x are dropped (the card stays open), Ctrl-S does not stop the
// screen, and the keys of the Linux console, PuTTY, rxvt, vt220 and xterm's application mode
// act as their keys.
TEST_P(DemoOnTerm, KeysOfEveryDialectActAndNoneClosesOrFreezesTheCard) {
  const std::string result = (scratch.path() / "result.txt").string();
  auto session = start_demo(GetParam(), "C.UTF-8", result);
  TmuxSession& s = *session;
  ASSERT_TRUE(s.wait_for("Station card")) << s.screen();
  ASSERT_TRUE(s.wait_for("The station's name as it is known locally")) << s.screen();
  s.bytes("\x1b[99~");   // unknown
  s.bytes("\x1b[1;9X");  // unknown
  s.bytes("\x1bx");      // Alt-x: no use in a text field
  s.bytes("\x1b[4~");    // End: Linux console, PuTTY, vt220
  s.text(" Hill");
  ASSERT_TRUE(s.wait_for("Name Base Hill")) << s.screen();
  s.bytes("\x13");  // Ctrl-S: a key, refused with a beep; the screen goes on
  s.text("s");
  EXPECT_TRUE(s.wait_for("Name Base Hills")) << s.screen();
  s.bytes("\x11");      // Ctrl-Q
  s.bytes("\x1b[11~");  // F1: PuTTY, rxvt
  EXPECT_TRUE(s.wait_for("exit help and continue")) << s.screen();
  s.bytes("\x1b");    // a lone Esc closes the help
  s.bytes("\x1bOB");  // Down in application cursor mode: the code field
  s.text("ab");
  EXPECT_TRUE(s.wait_for("Code AB")) << s.screen();
  s.bytes("\x1b[21~");  // F10
  ASSERT_TRUE(s.wait_ended()) << s.screen();
  const std::string out = kit_testing::read_whole(result);
  EXPECT_NE(out.find("ended=32001\n"), std::string::npos) << out;
  EXPECT_NE(out.find("name=[Base Hills]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("code=[AB]\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Terms, DemoOnTerm, ::testing::Values("xterm", "screen", "linux", "vt220"),
                         [](const auto& info) { return std::string(info.param); });

// A window larger than 80 x 25 shows the screen in its middle; a locale without UTF-8 gets
// borders in the terminal's line-drawing set where it has one, in ASCII where not.
TEST(DemoWindow, LargerWindowCentresTheScreenAndPlainLocaleUsesTheLineSet) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const struct {
    const char* term;
    const char* border;  // the card's top border from its corner, as tmux holds it
  } cases[] = {
      {"xterm", "lqqqqqqqqq"},     // the line-drawing set
      {"xterm-r5", "+---------"},  // no line-drawing set
  };
  for (const auto& c : cases) {
    kit_testing::ScratchDir scratch;
    auto session = start_demo(c.term, "C", (scratch.path() / "r.txt").string(), 100, 31);
    TmuxSession& s = *session;
    ASSERT_TRUE(s.wait_for("Station card")) << s.screen();
    // Three rows above and ten columns left of the 80 x 25 screen.
    const std::vector<std::string> rows = rows_of(s.screen());
    ASSERT_GT(rows.size(), 5u) << s.screen();
    EXPECT_EQ(rows[3].substr(0, 17), "          kitdemo") << c.term << ":\n" << s.screen();
    EXPECT_EQ(rows[5].find(c.border), 18u) << c.term << ":\n" << s.screen();
    s.bytes("\x1b");
    EXPECT_TRUE(s.wait_ended()) << c.term;
  }
}

}  // namespace
