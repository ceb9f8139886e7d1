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
#include "kit/session.hpp"
#include "kit/window.hpp"

namespace {

using namespace kit;

// A child process that runs the kit on a pseudo-terminal; the parent plays the terminal.
class PtyChild {
 public:
  // `body` runs in the child with the kit started; it writes the keys it reads into `keys`.
  PtyChild(const char* term, int rows, int cols, void (*body)(int keys_fd)) {
    int fds[2];
    if (pipe(fds) != 0) return;
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      close(fds[0]);
      if (*term != '\0') setenv("TERM", term, 1);
      else unsetenv("TERM");
      setenv("LC_ALL", "C.UTF-8", 1);
      {
        const Session session;
        if (!session.started()) _exit(3);
        body(fds[1]);
      }
      _exit(0);
    }
    close(fds[1]);
    keys_fd_ = fds[0];
  }
  ~PtyChild() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (keys_fd_ >= 0) close(keys_fd_);
  }
  bool ok() const { return pid_ > 0 && master_ >= 0; }

  // Reads the terminal output until it contains `want` (true) or 5 seconds pass (false).
  bool wait_for(const std::string& want) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output_.find(want) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      struct pollfd p {master_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return false;
      output_.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }
  void type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  void resize(int rows, int cols) {
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  // The key codes the child read, once it has ended; and its exit status.
  std::vector<int> finish(int* status) {
    std::vector<int> keys;
    int k;
    while (read(keys_fd_, &k, sizeof k) == static_cast<ssize_t>(sizeof k)) keys.push_back(k);
    // Drain the rest of the output so the child is never blocked writing.
    char buf[4096];
    struct pollfd p {master_, POLLIN, 0};
    while (poll(&p, 1, 200) > 0 && read(master_, buf, sizeof buf) > 0) {}
    waitpid(pid_, status, 0);
    reaped_ = true;
    return keys;
  }
  termios modes() const {
    termios t{};
    tcgetattr(master_, &t);
    return t;
  }
  const std::string& output() const { return output_; }
  void send(int sig) const { kill(pid_, sig); }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  int keys_fd_ = -1;
  bool reaped_ = false;
  std::string output_;
};

// Shows a bordered window with a title, then reads keys until 'q' and reports them.
void window_and_keys(int keys_fd) {
  Window* w = wn_def(2, 2, 5, 30, LA_WINDOW, _bdr_dln);
  sw_title("Ready", LA_TITLE, TL_TOP_CENTRE, w);
  w->up();
  for (;;) {
    const int k = ki();
    if (write(keys_fd, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) break;
    if (is_mouse_key(k)) {
      const int where[2] = {last_mouse().row, last_mouse().col};
      (void)!write(keys_fd, where, sizeof where);
    }
    if (k == 'q') break;
  }
  wn_free(w);
}

TEST(CursesTerminal, DrawsUnicodeBordersAndMapsTerminfoKeys) {
  PtyChild child("xterm-256color", 30, 100, window_and_keys);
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
  child.type("\x1b[<65;5;6M");                // wheel down at row 5, column 4
  usleep(50 * 1000);
  child.type("\x1b[<0;21;2M");                // a slow click: one event, not two
  usleep(50 * 1000);
  child.type("\x1b[<0;21;2m");
  usleep(100 * 1000);
  child.type("\x1b");      // a lone Esc
  usleep(200 * 1000);
  child.type("q");
  int status = 0;
  const std::vector<int> keys = child.finish(&status);
  const std::vector<int> want = {K_UP, K_F10, K_SHIFT_TAB, K_DELETE, K_TAB, K_ENTER,
                                 K_BACKSPACE, 0xE9, K_MOUSE_CLICK, 3, 10, K_WHEEL_DOWN, 5, 4,
                                 K_MOUSE_CLICK, 1, 20, K_ESC, 'q'};
  EXPECT_EQ(keys, want);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // A new pseudo-terminal is in line mode with echo; the kit leaves it so.
  EXPECT_EQ(child.modes().c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO));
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
  child.type("\x03\x13\x11q");  // Ctrl-C, Ctrl-S, Ctrl-Q
  int status = 0;
  const std::vector<int> keys = child.finish(&status);
  EXPECT_EQ(keys, (std::vector<int>{K_CTRL_C, 0x13, 0x11, 'q'}));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  const termios given_back = child.modes();
  EXPECT_EQ(given_back.c_cc[VINTR], 3);
  EXPECT_TRUE(given_back.c_iflag & IXON);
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
