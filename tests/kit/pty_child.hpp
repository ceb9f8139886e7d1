#pragma once
// A child process that runs the kit on a pseudo-terminal while the test plays the terminal:
// it types bytes, reads what the kit sent, and gets back the keys the kit read.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace kit_test {

class PtyChild {
 public:
  using Env = std::vector<std::pair<std::string, std::string>>;
  // `body` runs in the child with the kit started (TERM = `term`, unset when empty; LC_ALL =
  // C.UTF-8; then `env`); it writes the key codes it reads into `keys_fd`. `modes`, when
  // given, changes the terminal's modes before the kit takes the terminal (as `stty` would).
  PtyChild(const char* term, int rows, int cols, void (*body)(int keys_fd), const Env& env = {},
           void (*modes)(termios&) = nullptr);
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;
  bool ok() const { return pid_ > 0 && master_ >= 0; }

  // Reads the terminal output until it contains `want` (true) or 5 seconds pass (false).
  bool wait_for(const std::string& want);
  void type(const std::string& bytes);
  void resize(int rows, int cols);
  // Waits up to `ms` for the child to end (true); when it has not, kills it (false).
  bool ends_within(int ms);
  // The key codes the child read, once it has ended; and its exit status.
  std::vector<int> finish(int* status);
  termios modes() const;
  const std::string& output() const { return output_; }
  void send(int sig) const { kill(pid_, sig); }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  int keys_fd_ = -1;
  bool reaped_ = false;
  int status_ = 0;
  std::string output_;
};

// A child body: shows a double-bordered window titled "Ready" at (2, 2), 5 x 30, then reads
// keys until 'q', reporting each (a mouse key with its row and column after it).
void window_and_keys(int keys_fd);

}  // namespace kit_test
