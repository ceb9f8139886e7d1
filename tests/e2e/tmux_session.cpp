/*
 * Drives a terminal program by running tmux commands through the shell, each one a separate
 * process whose output and exit status come back from run. The socket name holds the process id,
 * so test processes running side by side get separate servers, but two sessions alive at once in
 * one process would share one. Input calls pause briefly after sending, and the wait calls poll
 * until the limit passes.
 */
#include "tmux_session.hpp"

#include <unistd.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <thread>

namespace e2e {

// Inside single quotes only the quote itself is special, so each one closes the text, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shell_quote(const std::string& s) {
  std::string out = "'";
  for (char ch : s) {
    if (ch == '\'') out += "'\\''";
    else out += ch;
  }
  return out + "'";
}

std::string run(const std::string& command, int* status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int rc = pclose(p);
  // A command ended by a signal has no exit status and gives -1, as a failed popen does, so
  // callers testing for 0 see both as failure.
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

bool TmuxSession::available() {
  int status = 0;
  run("tmux -V >/dev/null 2>&1", &status);
  return status == 0;
}

TmuxSession::TmuxSession(const std::string& command, int cols, int rows)
    : socket_("kit_e2e_" + std::to_string(getpid())) {
  tmux("new-session -d -s e2e -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
       shell_quote(command));
}

TmuxSession::~TmuxSession() { tmux("kill-server"); }

std::string TmuxSession::tmux(const std::string& args, int* status) {
  return run("tmux -L " + socket_ + " " + args + " 2>/dev/null", status);
}

void TmuxSession::keys(const std::string& tmux_keys) {
  tmux("send-keys -t e2e " + tmux_keys);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void TmuxSession::text(const std::string& literal) {
  tmux("send-keys -t e2e -l " + shell_quote(literal));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void TmuxSession::bytes(const std::string& raw) {
  std::string hex;
  char two[4];
  // The unsigned type matters: a negative char would print as more than two hex digits and be cut
  // short by the buffer. ESC O gives " 1b 4f", whose leading blank also separates it from -H.
  for (unsigned char ch : raw) {
    std::snprintf(two, sizeof two, " %02x", ch);
    hex += two;
  }
  tmux("send-keys -t e2e -H" + hex);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

std::string TmuxSession::screen() { return tmux("capture-pane -p -t e2e"); }

bool TmuxSession::wait_for(const std::string& what, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (screen().find(what) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxSession::wait_ended(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    tmux("has-session -t e2e", &status);
    // The session closes with its program, after which tmux reports failure for the missing
    // session or server.
    if (status != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace e2e
