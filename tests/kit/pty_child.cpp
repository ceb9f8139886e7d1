/*
 * Runs a kit session in a forked child on a pseudo-terminal and lets the test act as the terminal.
 * Two channels join them: the master side carries typed bytes and screen output, and a pipe
 * carries the key codes the child read. Output gathered by any of the reading methods collects in
 * output_. The child must be reaped exactly once, which reaped_ keeps track of between
 * ends_within(), finish() and the destructor.
 */
#include "pty_child.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "kit/borders.hpp"
#include "kit/keys.hpp"
#include "kit/session.hpp"
#include "kit/window.hpp"

namespace kit_test {

PtyChild::PtyChild(const char* term, int rows, int cols, void (*body)(int keys_fd), const Env& env,
                   void (*modes)(termios&)) {
  int fds[2];
  // On failure pid_ stays -1, so ok() reports false and the destructor has nothing to kill or
  // close.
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
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (modes) {
      // forkpty has made the new terminal the child's standard input, so the modes are changed
      // through that descriptor.
      termios t{};
      tcgetattr(STDIN_FILENO, &t);
      modes(t);
      tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }
    {
      // The inner block ends the session before _exit, which runs no destructors of its own.
      const kit::Session session;
      if (!session.started()) _exit(3);
      body(fds[1]);
    }
    // The child must not return from here, or it would go on running the test program as a second
    // copy.
    _exit(0);
  }
  // The parent gives up its copy of the write end; otherwise finish() would wait forever for the
  // end of the pipe.
  close(fds[1]);
  keys_fd_ = fds[0];
}

PtyChild::~PtyChild() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (keys_fd_ >= 0) close(keys_fd_);
}

bool PtyChild::wait_for(const std::string& want) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The whole output so far is searched, so text that came in during an earlier wait also counts.
  while (output_.find(want) == std::string::npos) {
    if (std::chrono::steady_clock::now() > end) return false;
    struct pollfd p {
      master_, POLLIN, 0
    };
    // The wait is cut into slices of 100 ms so that the deadline is checked even when the child
    // sends nothing.
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    output_.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

void PtyChild::type(const std::string& bytes) {
  ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void PtyChild::resize(int rows, int cols) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  // Setting the size on the master makes the kernel send SIGWINCH to the terminal's foreground
  // process group.
  ioctl(master_, TIOCSWINSZ, &ws);
}

bool PtyChild::ends_within(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      reaped_ = true;
      return true;
    }
    // What it sends is kept, so that it is never blocked writing.
    struct pollfd p {
      master_, POLLIN, 0
    };
    char buf[4096];
    ssize_t n;
    if (poll(&p, 1, 20) > 0 && (n = read(master_, buf, sizeof buf)) > 0)
      output_.append(buf, static_cast<std::size_t>(n));
  }
  // The killed child is not reaped here; finish() or the destructor does that, as reaped_ is still
  // false.
  kill(pid_, SIGKILL);
  return false;
}

std::vector<int> PtyChild::finish(int* status) {
  // Reading goes on until the pipe closes, which happens when the child ends, so a child that
  // keeps running blocks this call.
  std::vector<int> keys;
  int k;
  while (read(keys_fd_, &k, sizeof k) == static_cast<ssize_t>(sizeof k)) keys.push_back(k);
  // Keep what else the child sent (tests read it), so it is never blocked writing.
  char buf[4096];
  struct pollfd p {
    master_, POLLIN, 0
  };
  ssize_t n;
  while (poll(&p, 1, 200) > 0 && (n = read(master_, buf, sizeof buf)) > 0)
    output_.append(buf, static_cast<std::size_t>(n));
  if (!reaped_) waitpid(pid_, &status_, 0);
  reaped_ = true;
  *status = status_;
  return keys;
}

termios PtyChild::modes() const {
  termios t{};
  tcgetattr(master_, &t);
  return t;
}

void window_and_keys(int keys_fd) {
  using namespace kit;
  Window* w = wn_def(2, 2, 5, 30, LA_WINDOW, _bdr_dln);
  sw_title("Ready", LA_TITLE, TL_TOP_CENTRE, w);
  w->up();
  for (;;) {
    const int k = ki();
    if (write(keys_fd, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) break;
    // A mouse key takes three numbers in the pipe: its code, then row and column. finish() returns
    // them in one flat list, so a test must count them in.
    if (is_mouse_key(k)) {
      const int where[2] = {last_mouse().row, last_mouse().col};
      (void)!write(keys_fd, where, sizeof where);
    }
    if (k == 'q') break;
  }
  wn_free(w);
}

}  // namespace kit_test
