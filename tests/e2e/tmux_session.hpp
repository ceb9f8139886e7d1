#pragma once
// A program run in a detached tmux session of its own (own server socket), typed at with
// send-keys and read back with capture-pane.
#include <chrono>
#include <string>

namespace e2e {

class TmuxSession {
 public:
  // Whether tmux can be run at all.
  static bool available();

  // Starts `command` (run by the shell) in a window of `cols` x `rows`.
  explicit TmuxSession(const std::string& command, int cols = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // send-keys with tmux key names ("Tab", "F10", "Escape") or literal text (-l).
  void keys(const std::string& tmux_keys);
  void text(const std::string& literal);
  // Raw bytes, as a terminal sends them for a key (send-keys -H).
  void bytes(const std::string& raw);
  // The screen as text, one line per row.
  std::string screen();
  // Waits until the screen shows `what` (true) or the time is up (false). The limits are
  // generous for a sanitizer build on a busy machine; a pass returns as soon as it is seen.
  bool wait_for(const std::string& what,
                std::chrono::milliseconds limit = std::chrono::milliseconds(20000));
  // Waits until the program has ended (its pane is gone).
  bool wait_ended(std::chrono::milliseconds limit = std::chrono::milliseconds(20000));

 private:
  std::string tmux(const std::string& args, int* status = nullptr);
  std::string socket_;
};

// The output of a shell command.
std::string run(const std::string& command, int* status = nullptr);

// Quotes a text for the shell.
std::string shell_quote(const std::string& s);

}  // namespace e2e
