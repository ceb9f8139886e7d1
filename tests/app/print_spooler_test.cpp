/*
 * Checks how print_records hands a working file to the external program lp and what it reports
 * back. Each test works in a scratch folder that stands as the whole PATH, so a shell script
 * written there under the name lp plays the spooler, and a folder without one plays a system with
 * no spooler. The scripts read their input, fail, keep silent or hang, and the tests compare the
 * PrintResult with what happened.
 */
#include "bfile/print_spooler.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/temp_file.hpp"
#include "records/record.hpp"

namespace {

// PATH for the time of a test: only the given folder.
class PathOf {
 public:
  explicit PathOf(const std::string& folder) {
    // The old value is copied at once, because the setenv that follows may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv("PATH")) saved_ = old;
    ::setenv("PATH", folder.c_str(), 1);
  }
  ~PathOf() { ::setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

// Scripts must name outside programs by full path, such as /bin/cat, since PATH holds nothing but
// the scratch folder; echo, exec and exit are built into the shell.
void make_spooler(const kit_testing::ScratchDir& dir, const std::string& script) {
  const std::string path = dir.file("lp");
  kit_testing::write_whole(path, "#!/bin/sh\n" + script);
  ::chmod(path.c_str(), 0755);
}

std::string two_records() {
  return std::string(Record::from_text("      *AB*GEOMVECT").text()) +
         std::string(Record::from_text("000020*10*TITLE").text());
}

TEST(PrintRecords, EveryRecordGoesToTheSpoolerAsOneLine) {
  kit_testing::ScratchDir dir;
  make_spooler(dir, "/bin/cat > '" + dir.file("printed") + "'\necho 'request id is lp-1'\n");
  kit_testing::TempFile work(two_records());
  PathOf path(dir.path().string());
  const PrintResult result = print_records(work.get());
  ASSERT_TRUE(result.ok) << result.error;
  const std::string records = two_records();
  // Two records of 80 columns become 2 * 82 = 164 bytes, each closed by CR LF, while the working
  // file keeps its 160 bytes without line ends.
  EXPECT_EQ(kit_testing::read_whole(dir.file("printed")),
            records.substr(0, 80) + "\r\n" + records.substr(80, 80) + "\r\n");
  EXPECT_EQ(work.contents(), records);
}

TEST(PrintRecords, SaysSoWhenTheSpoolerCannotBeStarted) {
  kit_testing::ScratchDir dir;  // no lp in it
  kit_testing::TempFile work(two_records());
  PathOf path(dir.path().string());
  const PrintResult result = print_records(work.get());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("print spooler lp"), std::string::npos) << result.error;
}

TEST(PrintRecords, SaysSoWhenTheSpoolerFails) {
  kit_testing::ScratchDir dir;
  // Closing standard input makes the writing side meet a broken pipe, yet the message must be what
  // lp wrote on standard error, not the failed write.
  make_spooler(dir, "exec 0<&-\necho 'lp: no default destination' >&2\nexit 1\n");
  std::string many;
  for (int i = 0; i < 2000; ++i) many += two_records();  // more than a pipe holds
  kit_testing::TempFile work(many);
  PathOf path(dir.path().string());
  const PrintResult result = print_records(work.get());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "Printing failed: lp: no default destination") << "its own words";
}

TEST(PrintRecords, ASpoolerThatFailsWithoutAWordGivesItsStatus) {
  kit_testing::ScratchDir dir;
  // All input is read and nothing is said, so the exit status is the one sign of failure.
  make_spooler(dir, "/bin/cat >/dev/null\nexit 3\n");
  kit_testing::TempFile work(two_records());
  PathOf path(dir.path().string());
  const PrintResult result = print_records(work.get());
  EXPECT_EQ(result.error, "Printing failed: the print spooler lp ended with status 3");
}

// A spooler that does not end in time is stopped, whether it stops reading or only never
// ends; the program is not held longer than the limit.
TEST(PrintRecords, ASpoolerThatDoesNotAnswerIsStoppedAfterTheLimit) {
  // The first script leaves the pipe full and blocks the writing; the second takes all input and
  // blocks the wait for its end. With exec, sleep replaces the shell, so stopping that process
  // leaves no sleep behind.
  for (const char* script : {"exec /bin/sleep 30\n", "/bin/cat >/dev/null\nexec /bin/sleep 30\n"}) {
    SCOPED_TRACE(script);
    kit_testing::ScratchDir dir;
    make_spooler(dir, script);
    std::string many;
    for (int i = 0; i < 2000; ++i) many += two_records();  // more than a pipe holds
    kit_testing::TempFile work(many);
    PathOf path(dir.path().string());
    const auto start = std::chrono::steady_clock::now();
    const PrintResult result = print_records(work.get(), std::chrono::milliseconds(300));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.ok);
    // A limit of 300 ms is told as 1 s, not as 0 s.
    EXPECT_EQ(result.error, "The printer did not answer: lp was stopped after 1 s");
    // Three seconds leave room for a slow machine but stay far below the script's 30.
    EXPECT_LT(took, std::chrono::seconds(3));
  }
}

}  // namespace
