#include "bfile/print_spooler.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "workfile/working_file.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

PrintResult failure(std::string text) {
  if (text.size() > 79) text.resize(79);
  return {false, std::move(text)};
}

// A spooler that stops reading must not end the program: SIGPIPE is ignored while we write.
class IgnoreSigpipe {
 public:
  IgnoreSigpipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &old_);
  }
  ~IgnoreSigpipe() { ::sigaction(SIGPIPE, &old_, nullptr); }

 private:
  struct sigaction old_ {};
};

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

int remaining_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The spooler run: its pid, the pipe to its input and the one from its output and errors.
struct Spooler {
  pid_t pid = 0;
  Fd input;
  Fd output;
};

// Starts `lp`; 0 or the error number.
int start_spooler(Spooler& spooler) {
  int to_lp[2];
  int from_lp[2];
  if (::pipe2(to_lp, O_CLOEXEC) != 0) return errno;
  if (::pipe2(from_lp, O_CLOEXEC) != 0) {
    const int e = errno;
    ::close(to_lp[0]);
    ::close(to_lp[1]);
    return e;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_lp[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, from_lp[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, from_lp[1], STDERR_FILENO);
  char name[] = "lp";
  char* const argv[] = {name, nullptr};
  const int spawned = ::posix_spawnp(&spooler.pid, "lp", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(to_lp[0]);
  ::close(from_lp[1]);
  spooler.input.reset(to_lp[1]);
  spooler.output.reset(from_lp[0]);
  if (spawned != 0) return spawned;
  ::fcntl(to_lp[1], F_SETFL, O_NONBLOCK);
  ::fcntl(from_lp[0], F_SETFL, O_NONBLOCK);
  return 0;
}

// What the spooler has written so far is added to `said` (a few kilobytes at most).
void read_said(int fd, std::string& said) {
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      if (said.size() < 4096) said.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return;
  }
}

// The first line the spooler wrote, without its line end; "" when it wrote nothing.
std::string first_line(const std::string& said) {
  const std::size_t start = said.find_first_not_of(" \r\n\t");
  if (start == std::string::npos) return "";
  return said.substr(start, said.find_first_of("\r\n", start) - start);
}

// Writes `bytes` to the spooler before the deadline, keeping its output read meanwhile.
// False when it stopped reading (`*stuck` false) or the time ran out (`*stuck` true).
bool feed(Spooler& spooler, std::string_view bytes, Clock::time_point deadline, std::string& said,
          bool* stuck) {
  while (!bytes.empty()) {
    pollfd fds[2] = {{spooler.input.get(), POLLOUT, 0}, {spooler.output.get(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, remaining_ms(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      *stuck = ready == 0;
      return false;
    }
    if (fds[1].revents != 0) read_said(spooler.output.get(), said);
    if (fds[0].revents & (POLLERR | POLLHUP)) return false;
    if (!(fds[0].revents & POLLOUT)) continue;
    const ssize_t written = ::write(spooler.input.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Waits for the spooler to end before the deadline, reading what it says; false when the
// time ran out.
bool wait_spooler(Spooler& spooler, Clock::time_point deadline, std::string& said, int* status) {
  for (;;) {
    const pid_t done = ::waitpid(spooler.pid, status, WNOHANG);
    if (done == spooler.pid) {
      read_said(spooler.output.get(), said);
      return true;
    }
    if (done < 0 && errno != EINTR) {
      *status = -1;
      return true;
    }
    const int left = remaining_ms(deadline);
    if (left == 0) return false;
    pollfd fd{spooler.output.get(), POLLIN, 0};
    if (::poll(&fd, 1, std::min(left, 20)) > 0) read_said(spooler.output.get(), said);
  }
}

void stop_spooler(const Spooler& spooler) {
  ::kill(spooler.pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (::waitpid(spooler.pid, nullptr, WNOHANG) == spooler.pid) return;
    ::usleep(10 * 1000);
  }
  ::kill(spooler.pid, SIGKILL);
  ::waitpid(spooler.pid, nullptr, 0);
}

}  // namespace

PrintResult print_records(std::FILE* work, std::chrono::milliseconds limit) {
  if (work == nullptr) return failure("No working file to print");
  Spooler spooler;
  if (const int e = start_spooler(spooler); e != 0) {
    return failure(std::string("Cannot start the print spooler lp: ") + std::strerror(e));
  }
  const auto deadline = Clock::now() + limit;
  const std::string no_answer = "The printer did not answer: lp was stopped after " +
                                std::to_string((limit.count() + 999) / 1000) + " s";
  std::string said;
  bool written = true;
  bool stuck = false;
  {
    IgnoreSigpipe guard;
    for (RecordScan scan(work); written && scan.next();) {
      std::string line(scan.text());
      line += "\r\n";  // the printer gets the same line ends as the BFILE
      written = feed(spooler, line, deadline, said, &stuck);
    }
  }
  spooler.input.reset();
  int status = 0;
  if (stuck || !wait_spooler(spooler, deadline, said, &status)) {
    stop_spooler(spooler);
    return failure(no_answer);
  }
  const std::string reason = first_line(said);
  if (status == -1) return failure("Lost track of the print spooler lp");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (!reason.empty()) return failure("Printing failed: " + reason);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return failure("Printing failed: the print spooler lp ended with status " +
                   std::to_string(code));
  }
  if (!written) return failure("Printing failed: the print spooler lp did not take every line");
  return {true, {}};
}
