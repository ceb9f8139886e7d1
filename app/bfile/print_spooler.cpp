#include "bfile/print_spooler.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "workfile/working_file.hpp"

extern char** environ;

namespace {

constexpr const char* SPOOLER = "lp";

PrintResult failure(std::string text) {
  if (text.size() > 79) text.resize(79);
  return {false, std::move(text)};
}

bool write_all(int fd, const char* bytes, std::size_t n) {
  while (n > 0) {
    const ssize_t written = ::write(fd, bytes, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    n -= static_cast<std::size_t>(written);
  }
  return true;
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

}  // namespace

PrintResult print_records(std::FILE* work) {
  if (work == nullptr) return failure("No working file to print");
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    return failure(std::string("Cannot start the print spooler lp: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char name[] = "lp";
  char* const argv[] = {name, nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawnp(&child, SPOOLER, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    return failure(std::string("Cannot start the print spooler lp: ") + std::strerror(spawned));
  }

  bool written = true;
  {
    IgnoreSigpipe guard;
    for (RecordScan scan(work); written && scan.next();) {
      std::string line(scan.text());
      line += "\r\n";  // the printer gets the same line ends as the BFILE
      written = write_all(pipe_fds[1], line.data(), line.size());
    }
  }
  ::close(pipe_fds[1]);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return failure("Lost track of the print spooler lp");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    return failure("The print spooler lp could not be run");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return failure("Printing failed: the print spooler lp ended with status " +
                   std::to_string(code));
  }
  if (!written) return failure("Printing failed: the print spooler lp did not take every line");
  return {true, {}};
}
