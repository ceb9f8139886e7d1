// Printing through a real print spooler: a CUPS daemon of the test's own, on a socket in a
// scratch folder, whose default printer is a backend of the test's that copies each job to
// a file. Skipped where CUPS (Debian's cups and cups-client) is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "program_run.hpp"

namespace {

using kit_testing::read_whole;
using kit_testing::ScratchDir;
using kit_testing::write_whole;

namespace fs = std::filesystem;

constexpr const char* CUPSD = "/usr/sbin/cupsd";
constexpr const char* SYSTEM_SERVER_BIN = "/usr/lib/cups";
constexpr const char* PRINTER = "merido-test";

// The environment variable for the time of a test.
class EnvOf {
 public:
  EnvOf(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old, had_ = true;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvOf() {
    if (had_) ::setenv(name_, saved_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

int shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A CUPS daemon of its own, in the foreground, with everything it keeps in `root`.
class OwnCups {
 public:
  explicit OwnCups(const ScratchDir& root) : root_(root), socket_(root.file("cups.sock")) {
    for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "bin/backend"})
      fs::create_directories(root_.path() / sub);
    // The daemon's own helpers from the system; the backends are the test's alone.
    for (const char* sub : {"daemon", "filter", "notifier", "cgi-bin", "monitor"})
      fs::create_directory_symlink(fs::path(SYSTEM_SERVER_BIN) / sub, root_.path() / "bin" / sub);
    const std::string backend = root_.file("bin/backend/merido-test");
    // Without arguments a backend says what devices it offers; with them it prints the job
    // (from the file in $6, or its standard input) to the file its device URI names.
    write_whole(
        backend,
        "#!/bin/sh\n"
        "if [ $# -eq 0 ]; then echo 'direct merido-test \"Unknown\" \"MERIDO test\"'; exit 0; fi\n"
        "out=${DEVICE_URI#merido-test:}\n"
        "if [ -n \"$6\" ]; then cat \"$6\" >> \"$out\"; else cat >> \"$out\"; fi\n");
    ::chmod(backend.c_str(), 0700);  // a backend only its owner may run runs as that owner
    write_whole(root_.file("etc/cupsd.conf"),
                "Listen " + socket_ +
                    "\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                    "DefaultAuthType None\n"
                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                    "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
                    "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    write_whole(root_.file("etc/cups-files.conf"),
                "ServerRoot " + root_.file("etc") + "\nRequestRoot " + root_.file("spool") +
                    "\nTempDir " + root_.file("tmp") + "\nCacheDir " + root_.file("cache") +
                    "\nStateDir " + root_.file("state") + "\nServerBin " + root_.file("bin") +
                    "\nErrorLog " + root_.file("log/error_log") + "\nAccessLog " +
                    root_.file("log/access_log") + "\nPageLog " + root_.file("log/page_log") +
                    "\nSystemGroup root\n");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl(CUPSD, "cupsd", "-f", "-c", root_.file("etc/cupsd.conf").c_str(), "-s",
              root_.file("etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~OwnCups() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  OwnCups(const OwnCups&) = delete;
  OwnCups& operator=(const OwnCups&) = delete;

  const std::string& socket() const { return socket_; }
  std::string log() const { return read_whole(root_.file("log/error_log")); }

  // Waits until the daemon answers on its socket.
  bool ready() const {
    for (int i = 0; i < 200; ++i) {
      if (fs::exists(socket_) &&
          shell("CUPS_SERVER=" + socket_ + " lpstat -r >/dev/null 2>&1") == 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  const ScratchDir& root_;
  std::string socket_;
  pid_t pid_ = -1;
};

bool cups_installed() {
  return ::access(CUPSD, X_OK) == 0 && shell("command -v lp >/dev/null") == 0;
}

// Waits until `path` holds at least `size` bytes.
std::string wait_for_output(const std::string& path, std::size_t size) {
  std::string got;
  for (int i = 0; i < 400 && got.size() < size; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    got = read_whole(path);
  }
  return got;
}

class CupsPrint : public ProgramRun {
 protected:
  void SetUp() override {
    if (!cups_installed()) GTEST_SKIP() << "CUPS is not installed (Debian: cups, cups-client)";
    ProgramRun::SetUp();
    cups = std::make_unique<OwnCups>(server);
    ASSERT_TRUE(cups->ready()) << cups->log();
    server_env = std::make_unique<EnvOf>("CUPS_SERVER", cups->socket());
    ASSERT_EQ(shell("lpadmin -p " + std::string(PRINTER) + " -E -v merido-test:" + output() +
                    " && lpadmin -d " + PRINTER),
              0)
        << cups->log();
  }
  void TearDown() override {
    server_env.reset();
    cups.reset();
    ProgramRun::TearDown();
  }
  std::string output() const { return server.file("printed"); }

  // A project of four records, then File Print; the keys up to leaving the program.
  void print_project(const std::string& said) {
    key(' ');
    new_project("P.BFL");
    key_header();
    menu('F', 'P');
    expect_shown(said);
    key(' ');
    quit_without_writing();
  }

  ScratchDir server;
  std::unique_ptr<OwnCups> cups;
  std::unique_ptr<EnvOf> server_env;
};

TEST_F(CupsPrint, FilePrintSendsEveryRecordToTheDefaultPrinter) {
  print_project("BFILE has been sent to the printer.  Press any key to continue.");
  EXPECT_EQ(run(), 1);
  const std::string work = read_whole(dir.file("temp"));
  ASSERT_EQ(work.size(), 4 * 80u);
  const std::string printed = wait_for_output(output(), 4 * 82);
  std::string want;
  for (int i = 0; i < 4; ++i) want += work.substr(80 * i, 80) + "\r\n";
  EXPECT_EQ(printed, want) << cups->log();
}

TEST_F(CupsPrint, AStoppedPrinterAndAMissingLpAreSaid) {
  ASSERT_EQ(shell(std::string("cupsdisable ") + PRINTER + " && cupsreject " + PRINTER), 0);
  print_project("is not accepting jobs");
  EXPECT_EQ(run(), 1);

  fresh_terminal();
  EnvOf no_lp("PATH", dir.path().string());
  print_project("Cannot start the print spooler lp: No such file or directory");
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(fs::exists(output())) << "nothing was printed";
}

}  // namespace
