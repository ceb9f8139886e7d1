// The kit's demonstration form in a real terminal: typed at in tmux, read back from the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit_testing/scratch_dir.hpp"
#include "tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

// Gives each test a fresh demo in its own tmux session. Tests type at the screen, wait for the
// program to end, and then read the values it left in the result file, whose path is its last
// argument.
class KitDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here keeps the test body from running, so the null session is never dereferenced;
    // TearDown still runs, and resetting a null pointer does nothing.
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    result = scratch.path() / "result.txt";
    const std::string cmd = "TERM=xterm-256color LANG=C.UTF-8 " + e2e::shell_quote(KITDEMO_BIN) +
                            " " + e2e::shell_quote(KITDEMO_CLIST) + " " +
                            e2e::shell_quote(result.string());
    session = std::make_unique<TmuxSession>(cmd);
    // Waits for the card before any key is sent, so that typing does not begin while the program
    // is still starting.
    ASSERT_TRUE(session->wait_for("Station card")) << session->screen();
  }
  // Ends the session, and with it the program, before the scratch folder holding the result file
  // is removed.
  void TearDown() override { session.reset(); }

  kit_testing::ScratchDir scratch;
  fs::path result;
  std::unique_ptr<TmuxSession> session;
};

TEST_F(KitDemo, TypedValuesReachTheRecordAndTheScreenShowsThem) {
  TmuxSession& s = *session;
  EXPECT_NE(s.screen().find("╔"), std::string::npos) << "a double-line border in UTF-8";
  EXPECT_TRUE(s.wait_for("The station's name as it is known locally"));
  // The field already holds "Base"; going to its end first makes the typed text follow it, giving
  // "Base Hill".
  s.keys("End");
  s.text(" Hill");
  s.keys("Tab");
  s.text("ab1x");  // upper-cased by its picture
  s.keys("Tab");
  s.text("9999");  // outside 0..4000
  s.keys("Tab");
  EXPECT_TRUE(s.wait_for("The value must lie between 0 and 4000")) << s.screen();
  // The refused Tab left the cursor in the height field. Typing replaces characters from the
  // start, so 9999 becomes 1299, which lies within the range and lets the next Tab leave.
  s.keys("Home");
  s.text("12");  // 1299
  s.keys("Tab");
  s.keys("Space");  // Active: Yes
  EXPECT_TRUE(s.wait_for("Active Yes")) << s.screen();
  s.keys("Tab Tab Tab");  // past Fixed and Unit, to State
  s.keys("F2");
  EXPECT_TRUE(s.wait_for("ARIZONA")) << s.screen();
  EXPECT_TRUE(s.wait_for("States")) << "the choice window's title: " << s.screen();
  EXPECT_TRUE(s.wait_for("Cursor keys scroll, <ENTER> selects and <ESC> exits choice menu"))
      << s.screen();
  s.keys("Down Down Enter");
  EXPECT_TRUE(s.wait_for("State ARIZONA")) << s.screen();
  s.keys("F1");
  EXPECT_TRUE(s.wait_for("The state or country.")) << s.screen();
  // The hint on the message line is not hidden under the help window.
  EXPECT_TRUE(s.wait_for("Press the <ENTER> key or <ESC> key to exit help and continue"))
      << s.screen();
  s.keys("Escape");
  s.keys("Tab");  // the protected card number shows its message and refuses typing
  EXPECT_TRUE(s.wait_for("The card number is given by the office")) << s.screen();
  s.text("9");
  EXPECT_TRUE(s.wait_for("This is a protected field - no edit privileges")) << s.screen();
  EXPECT_TRUE(s.wait_for("Card no. K-0417")) << s.screen();
  s.keys("Tab");
  s.text("first remark");
  s.keys("F10");
  // The result is read only after the program has ended; going on without that could read a
  // missing or partial file.
  ASSERT_TRUE(s.wait_ended());
  const std::string out = kit_testing::read_whole(result.string());
  // F10 ends the form with 32001, while Esc in the next test gives 32002.
  EXPECT_NE(out.find("ended=32001\n"), std::string::npos) << out;
  EXPECT_NE(out.find("name=[Base Hill]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("code=[AB1X]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("height=1299\n"), std::string::npos) << out;
  EXPECT_NE(out.find("active=1\n"), std::string::npos) << out;
  // The state comes back padded with blanks to ten characters, unlike the name and the remark.
  EXPECT_NE(out.find("state=[ARIZONA   ]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("card_no=[K-0417]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("remark=[first remark]\n"), std::string::npos) << out;
}

TEST_F(KitDemo, EscLeavesWithoutTheFieldBeingEdited) {
  TmuxSession& s = *session;
  // This X goes into the name field but is never committed by leaving it, so the result must still
  // say "Base".
  s.text("X");
  s.keys("Escape");
  ASSERT_TRUE(s.wait_ended());
  const std::string out = kit_testing::read_whole(result.string());
  EXPECT_NE(out.find("ended=32002\n"), std::string::npos) << out;
  EXPECT_NE(out.find("name=[Base]\n"), std::string::npos) << out;
}

}  // namespace
