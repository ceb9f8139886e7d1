// The ncursesw terminal on a pseudo-terminal: what it sends, the keys it understands, the
// small-terminal notice, and the terminal modes given back at the end.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "pty_child.hpp"

namespace {

using namespace kit;
using kit_test::PtyChild;
using kit_test::window_and_keys;

TEST(CursesTerminal, DrawsUnicodeBordersAndMapsTerminfoKeys) {
  PtyChild child("xterm-256color", 25, 80, window_and_keys);
  ASSERT_TRUE(child.ok());
  ASSERT_TRUE(child.wait_for("Ready")) << child.output();
  EXPECT_NE(child.output().find("╔"), std::string::npos);
  EXPECT_NE(child.output().find("═"), std::string::npos);
  child.type("\x1bOA");    // Up in keypad mode
  child.type("\x1b[21~");  // F10
  child.type("\x1b[Z");    // Shift-Tab
  child.type("\x1b[3~");   // Delete
  child.type("\t\r\x7f");
  child.type("\xc3\xa9");  // é
  // Mouse events some time apart, as a hand makes them (curses keeps only the last of a burst).
  usleep(50 * 1000);
  child.type("\x1b[<0;11;4M\x1b[<0;11;4m");  // left button down and up at row 3, column 10
  usleep(50 * 1000);
  child.type("\x1b[<65;5;6M");  // wheel down at row 5, column 4
  usleep(50 * 1000);
  child.type("\x1b[<0;21;2M");  // a slow click: one event, not two
  usleep(50 * 1000);
  child.type("\x1b[<0;21;2m");
  usleep(100 * 1000);
  child.type("\x1b");  // a lone Esc
  usleep(200 * 1000);
  child.type("q");
  int status = 0;
  const std::vector<int> keys = child.finish(&status);
  const std::vector<int> want = {K_UP,        K_F10, K_SHIFT_TAB,   K_DELETE, K_TAB, K_ENTER,
                                 K_BACKSPACE, 0xE9,  K_MOUSE_CLICK, 3,        10,    K_WHEEL_DOWN,
                                 5,           4,     K_MOUSE_CLICK, 1,        20,    K_ESC,
                                 'q'};
  EXPECT_EQ(keys, want);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // A new pseudo-terminal is in line mode with echo; the kit leaves it so.
  EXPECT_EQ(child.modes().c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO));
}

// On a terminal larger than the screen the screen stands in its middle: drawn there, and a
// click is taken at its place on the screen; a click outside the screen is no key.
TEST(CursesTerminal, LargerTerminalShowsTheScreenCentred) {
  PtyChild child("xterm-256color", 35, 100, window_and_keys);  // 5 rows above, 10 columns left
  ASSERT_TRUE(child.ok());
  ASSERT_TRUE(child.wait_for("Ready")) << child.output();
  // The window's top-left corner, screen (2, 2), at terminal row 8, column 13 (from 1).
  const std::size_t corner_at = child.output().find("\x1b[8;13H");
  ASSERT_NE(corner_at, std::string::npos) << child.output();
  EXPECT_LT(child.output().find("╔", corner_at) - corner_at, 30u) << "only colours between";
  child.type("\x1b[<0;1;1M\x1b[<0;1;1m");  // outside the screen
  usleep(50 * 1000);
  child.type("\x1b[<0;21;9M\x1b[<0;21;9m");  // screen row 3, column 10
  usleep(50 * 1000);
  child.type("q");
  int status = 0;
  EXPECT_EQ(child.finish(&status), (std::vector<int>{K_MOUSE_CLICK, 3, 10, 'q'}));
}

// Without UTF-8, borders use the terminal's line-drawing set where it has one, else ASCII.
TEST(CursesTerminal, PlainLocaleDrawsBordersWithTheTerminalsLineSet) {
  const struct {
    const char* term;
    const char* top_left;  // the top-left corner and the line after it, as sent
  } cases[] = {
      {"xterm", "lq"},     // in the line-drawing set (after smacs)
      {"xterm-r5", "+-"},  // a terminal without one
  };
  for (const auto& c : cases) {
    PtyChild child(c.term, 25, 80, window_and_keys, {{"LC_ALL", "C"}});
    ASSERT_TRUE(child.ok());
    ASSERT_TRUE(child.wait_for("Ready")) << c.term;
    EXPECT_TRUE(child.wait_for(c.top_left)) << c.term << ":\n" << child.output();
    const bool line_set = std::string(c.term) == "xterm";
    EXPECT_EQ(child.output().find("\x1b(0") != std::string::npos, line_set) << c.term;
    EXPECT_EQ(child.output().find("+-") != std::string::npos, !line_set) << c.term;
    child.type("q");
    int status = 0;
    child.finish(&status);
  }
}

TEST(CursesTerminal, SmallTerminalShowsANoticeUntilResized) {
  PtyChild child("xterm-256color", 20, 60, window_and_keys);
  ASSERT_TRUE(child.ok());
  ASSERT_TRUE(child.wait_for("The terminal is too small.")) << child.output();
  EXPECT_TRUE(child.wait_for("It needs 80 x 25 and is 60 x 20."));
  child.type("x");  // not taken while the screen cannot be shown
  usleep(100 * 1000);
  child.resize(30, 100);
  ASSERT_TRUE(child.wait_for("Ready")) << child.output();
  child.type("q");
  int status = 0;
  const std::vector<int> keys = child.finish(&status);
  EXPECT_EQ(keys, std::vector<int>{'q'});
}

// Ctrl-C is a key for the program to take (it asks before ending), Ctrl-S and Ctrl-Q are
// keys, not flow control; the terminal's own modes come back at the end.
TEST(CursesTerminal, CtrlCAndFlowControlAreKeys) {
  PtyChild child("xterm-256color", 30, 100, window_and_keys);
  ASSERT_TRUE(child.ok());
  ASSERT_TRUE(child.wait_for("Ready"));
  EXPECT_FALSE(child.modes().c_lflag & ICANON);  // the kit has the terminal
  child.type("\x03\x13\x11q");                   // Ctrl-C, Ctrl-S, Ctrl-Q
  int status = 0;
  const std::vector<int> keys = child.finish(&status);
  EXPECT_EQ(keys, (std::vector<int>{K_CTRL_C, 0x13, 0x11, 'q'}));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  const termios given_back = child.modes();
  EXPECT_EQ(given_back.c_cc[VINTR], 3);
  EXPECT_TRUE(given_back.c_iflag & IXON);
}

void quit_on_ctrl_x(termios& t) { t.c_cc[VQUIT] = 0x18; }

// The terminal's quit character (Ctrl-\ unless stty set another) is Ctrl-C while the screen
// runs, not a SIGQUIT that ends the program at once; its setting comes back at the end.
TEST(CursesTerminal, TheQuitCharacterIsCtrlCNotASignal) {
  const struct {
    const char* what;
    void (*modes)(termios&);
    const char* typed;
    std::vector<int> keys;
    cc_t quit;  // given back
  } cases[] = {
      {"Ctrl-\\, the usual quit character", nullptr, "\x1c", {K_CTRL_C, 'q'}, 0x1c},
      {"twice, with a key between", nullptr, "\034a\034", {K_CTRL_C, 'a', K_CTRL_C, 'q'}, 0x1c},
      {"quit set to Ctrl-X: Ctrl-\\ is a plain key",
       quit_on_ctrl_x,
       "\x18\x1c",
       {K_CTRL_C, 0x1c, 'q'},
       0x18},
  };
  for (const auto& c : cases) {
    PtyChild child("xterm-256color", 25, 80, window_and_keys, {}, c.modes);
    ASSERT_TRUE(child.ok());
    ASSERT_TRUE(child.wait_for("Ready")) << c.what;
    child.type(c.typed);
    child.type("q");
    int status = 0;
    EXPECT_EQ(child.finish(&status), c.keys) << c.what;
    ASSERT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.what;
    EXPECT_EQ(child.modes().c_cc[VQUIT], c.quit) << c.what;
  }
}

// A signal that ends the program, sent while it waits for a key, gives the terminal back.
TEST(CursesTerminal, SignalsThatEndTheProgramGiveTheTerminalBack) {
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
    PtyChild child("xterm-256color", 30, 100, window_and_keys);
    ASSERT_TRUE(child.ok());
    ASSERT_TRUE(child.wait_for("Ready"));
    usleep(100 * 1000);  // into its key wait
    child.send(sig);
    int status = 0;
    child.finish(&status);
    ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    const termios given_back = child.modes();
    EXPECT_EQ(given_back.c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO)) << sig;
    EXPECT_EQ(given_back.c_cc[VINTR], 3) << sig;
  }
}

void nothing(int) {}

// A terminal that cannot show forms is refused before anything is drawn, saying why.
TEST(CursesTerminal, TerminalThatCannotShowFormsIsRefusedSayingWhatIsNeeded) {
  const struct {
    const char* term;
    const char* said;
  } cases[] = {
      {"dumb", "\"dumb\" cannot show the forms: it has no cursor addressing"},
      {"no-such-terminal", "\"no-such-terminal\" is not known to terminfo"},
      {"", "TERM is not set"},
  };
  for (const auto& c : cases) {
    PtyChild child(c.term, 30, 100, nothing);
    ASSERT_TRUE(child.ok());
    EXPECT_TRUE(child.wait_for(c.said)) << c.term << ":\n" << child.output();
    EXPECT_TRUE(child.wait_for("cursor addressing;")) << child.output();
    int status = 0;
    child.finish(&status);
    ASSERT_TRUE(WIFEXITED(status)) << c.term;
    EXPECT_EQ(WEXITSTATUS(status), 3) << c.term << ": kit_init must fail";
    EXPECT_EQ(child.output().find("\x1b["), std::string::npos) << c.term << ": nothing drawn";
  }
}

void report_colours(int keys_fd) {
  const int mono = monochrome() ? 1 : 0;
  (void)!write(keys_fd, &mono, sizeof mono);
}

TEST(CursesTerminal, TerminalWithoutColoursMeansMonochrome) {
  for (const char* term : {"xterm-mono", "xterm", "xterm-256color"}) {
    PtyChild child(term, 30, 100, report_colours);
    ASSERT_TRUE(child.ok());
    int status = 0;
    const std::vector<int> got = child.finish(&status);
    ASSERT_EQ(got.size(), 1u) << term;
    EXPECT_EQ(got[0], std::string(term) == "xterm-mono" ? 1 : 0) << term;
  }
}

}  // namespace
