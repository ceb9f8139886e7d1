/*
 * Checks how write_bfile turns a working file of 80-column records into a BFILE: numbered lines
 * ending in CR LF, then a closing line with the job code. The helpers build the records, a
 * TempFile supplies them as input, and the tests write into scratch folders of their own. Refusals
 * and failures are judged by the returned error text, by what the target still holds and by the
 * folder's entries, where a leftover scratch file would show. Two tests go beyond files: one forks
 * a child for a signal to end, another lowers the process's file-size limit and restores it before
 * its checks.
 */
#include "bfile/write_bfile.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/temp_file.hpp"
#include "records/record.hpp"

namespace {

// Six blanks hold the place of the sequence number, so the code's first asterisk stands in column
// 7. The text is copied into the returned string before the temporary Record is gone.
std::string rec(const std::string& code, const std::string& rest) {
  return Record::from_text("      *" + code + "*" + rest).c_str();
}

// A header record and three more, as the working file holds them; the second keeps the
// sequence number it had in a BFILE it was read from.
std::string four_records() {
  std::string header = rec("AB", "GEOMVECTNGS   ");
  std::string title = rec("10", "A TITLE");
  title.replace(0, 6, "000020");
  return header + title + rec("12", "960101") + rec("13", "WGS");
}

TEST(WriteBfile, NumbersEveryRecordAndClosesWithTheJobCode) {
  kit_testing::ScratchDir dir;
  kit_testing::TempFile work(four_records());
  const auto result = write_bfile(work.get(), dir.file("P.BFL").c_str(), "AB");
  ASSERT_TRUE(result.ok) << result.error;

  const std::string bytes = kit_testing::read_whole(dir.file("P.BFL"));
  const std::string records = four_records();
  // Each record becomes 80 columns plus CR LF, 82 bytes; the closing line has 6 digits, 4
  // characters of job code with its asterisks and CR LF, 12 bytes. Four records give 340.
  ASSERT_EQ(bytes.size(), 4 * 82 + 12u);
  for (int i = 0; i < 4; ++i) {
    const std::string line = bytes.substr(82 * i, 82);
    char number[7];
    // Numbers go up in tens from 000010; the buffer holds six digits and the terminating null.
    std::snprintf(number, sizeof number, "%06d", 10 * (i + 1));
    EXPECT_EQ(line.substr(0, 6), number) << "line " << i;
    // Columns 7 to 80 must pass through unchanged. The offsets differ because the working file has
    // no line ends: record 1 starts at byte 80 there and at byte 82 in the BFILE.
    EXPECT_EQ(line.substr(6, 74), records.substr(80 * i + 6, 74)) << "line " << i;
    EXPECT_EQ(line.substr(80), "\r\n");
  }
  EXPECT_EQ(bytes.substr(4 * 82), "000050*AB*\r\n");
  EXPECT_EQ(work.contents(), records) << "the working file is not changed";
}

// An emptied working file never replaces a saved project.
TEST(WriteBfile, AnEmptyWorkingFileIsRefused) {
  kit_testing::ScratchDir dir;
  kit_testing::write_whole(dir.file("E.BFL"), "the saved project\r\n");
  // A TempFile made without text is the empty working file.
  kit_testing::TempFile work;
  const auto result = write_bfile(work.get(), dir.file("E.BFL").c_str(), "XY");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("The working file holds no record"), std::string::npos)
      << result.error;
  EXPECT_EQ(kit_testing::read_whole(dir.file("E.BFL")), "the saved project\r\n");
}

// A read-only BFILE stays; a symbolic link stays a link and its file is replaced; the new
// file keeps the old one's mode.
TEST(WriteBfile, ReplacingKeepsWhatTheOldFileWas) {
  namespace fs = std::filesystem;
  kit_testing::ScratchDir dir;
  kit_testing::TempFile work(four_records());
  kit_testing::write_whole(dir.file("RO.BFL"), "read-only\r\n");
  fs::permissions(dir.file("RO.BFL"), fs::perms::owner_read | fs::perms::group_read);
  const auto refused = write_bfile(work.get(), dir.file("RO.BFL").c_str(), "AB");
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.error.find("is read-only; not replaced"), std::string::npos) << refused.error;
  EXPECT_EQ(kit_testing::read_whole(dir.file("RO.BFL")), "read-only\r\n");

  fs::create_directory(dir.path() / "real");
  kit_testing::write_whole(dir.file("real/P.BFL"), "old\r\n");
  // Mode 0640 is neither the 0644 a new file usually gets nor the 0600 of mkstemp, so finding it
  // again below shows that it was carried over.
  fs::permissions(dir.file("real/P.BFL"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A relative target is resolved from the link's own folder, so this works whatever the current
  // directory is.
  fs::create_symlink("real/P.BFL", dir.path() / "LINK.BFL");
  ASSERT_TRUE(write_bfile(work.get(), dir.file("LINK.BFL").c_str(), "AB").ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.BFL"));
  EXPECT_EQ(kit_testing::read_whole(dir.file("real/P.BFL")).substr(0, 6), "000010");
  EXPECT_EQ(fs::status(dir.file("real/P.BFL")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int files = 0;
  // The link's target folder is counted, not the link's: a scratch file made next to the real file
  // would show up here.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path() / "real")) ++files;
  EXPECT_EQ(files, 1) << "no scratch file beside it";
}

// A signal that ends the program in the middle of a write (a timer's SIGALRM, in a child)
// leaves no scratch file behind: it takes effect once the new file is renamed or removed.
TEST(WriteBfile, ASignalDuringTheWriteLeavesNoScratchFile) {
  kit_testing::ScratchDir dir;
  std::string many;
  // 60000 records are 4.8 MB of input, enough work for a timer of 2 ms to go off while the write
  // is under way.
  for (int i = 0; i < 60000; ++i) many += rec("80", std::to_string(10000 + i % 9000));
  kit_testing::TempFile work(many);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must never return into the test framework: it would run the remaining tests and the
  // destructors that clean up the folder the parent inspects.
  if (child == 0) {
    // The timer is set after the fork because a child does not inherit one. Its zero interval
    // makes it fire once.
    itimerval soon{};
    soon.it_value.tv_usec = 2000;
    ::setitimer(ITIMER_REAL, &soon, nullptr);
    // If the write is over before the alarm, pause waits for it, so the child still ends by
    // SIGALRM. An exit with 0 would mean that the signal did not end it, and the parent's check
    // fails.
    write_bfile(work.get(), dir.file("P.BFL").c_str(), "AB");
    ::pause();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGALRM);
  // An empty folder passes as well as one with P.BFL alone, since the signal may take effect after
  // a removal or after the rename.
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename(), "P.BFL") << "left behind";
}

TEST(WriteBfile, ReplacesAnOldBfileAndLeavesNoScratchFile) {
  kit_testing::ScratchDir dir;
  kit_testing::write_whole(dir.file("P.BFL"), "old contents\r\n");
  kit_testing::TempFile work(four_records());
  ASSERT_TRUE(write_bfile(work.get(), dir.file("P.BFL").c_str(), "AB").ok);
  // The old file began with other text, so the first record's number shows that the new contents
  // are in place.
  EXPECT_EQ(kit_testing::read_whole(dir.file("P.BFL")).substr(0, 6), "000010");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++files;
  EXPECT_EQ(files, 1);
}

struct Refusal {
  const char* name;
  std::string path;      // relative to the scratch folder unless absolute
  const char* must_say;  // a part of the message
};

TEST(WriteBfile, RefusesWhatCannotBeWrittenAndSaysWhy) {
  kit_testing::ScratchDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  // Names in the scratch folder are completed here with dir.file, because the loop passes each
  // path on as it stands. /proc accepts no new files even from the superuser, so that case does
  // not depend on who runs the test.
  const Refusal cases[] = {
      {"empty name", "", "No file name"},
      {"missing folder", dir.file("nosuch/P.BFL"), "nosuch/P.BFL"},
      {"a folder", dir.file("sub"), "is a folder"},
      {"folder without write access", "/proc/P.BFL", "/proc/P.BFL"},
  };
  for (const Refusal& c : cases) {
    kit_testing::TempFile work(four_records());
    const auto result = write_bfile(work.get(), c.path.c_str(), "AB");
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.error.find(c.must_say), std::string::npos) << c.name << ": " << result.error;
    // The message has to fit a line of 79 characters, however long the path in it is.
    EXPECT_LE(result.error.size(), 79u) << c.name;
  }
}

// The type of what stands at `path` (a link not followed), 0 when nothing does.
mode_t file_type(const std::string& path) {
  // lstat reports a link as S_IFLNK, and the mask drops the permission bits, so links and their
  // targets compare as different kinds.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// What exists and is not a regular file (or a link to one) would be replaced by a regular
// file under its name: refused with what it is, and left as it was. The device is made in
// the scratch folder where the system lets this user make one.
TEST(WriteBfile, WhatIsNotARegularFileIsRefusedAndKept) {
  namespace fs = std::filesystem;
  kit_testing::ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("FIFO").c_str(), 0644), 0);
  fs::create_directory(dir.path() / "FOLDER");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = dir.file("SOCKET");
  // sun_path is a short fixed array; strictly less leaves room for the null that strcpy adds.
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socket_path.c_str());
  // Binding creates the socket's entry in the folder, and the entry stays there until it is
  // removed, even once the descriptor is closed.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("FIFO", dir.path() / "LINK-TO-FIFO");
  fs::create_symlink(dir.path() / "FOLDER", dir.path() / "LINK-TO-FOLDER");
  struct Case {
    std::string name;
    std::string said;
  };
  std::vector<Case> cases = {
      {"FIFO", " is a FIFO, not a file"},
      {"FOLDER", " is a folder, not a file"},
      {"SOCKET", " is a socket, not a file"},
      {"LINK-TO-FIFO", " links to a FIFO, not a file"},
      {"LINK-TO-FOLDER", " links to a folder, not a file"},
  };
  if (::mknod(dir.file("DEVICE").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    fs::create_symlink("DEVICE", dir.path() / "LINK-TO-DEVICE");
    cases.push_back({"DEVICE", " is a character device, not a file"});
    cases.push_back({"LINK-TO-DEVICE", " links to a character device, not a file"});
  }
  const auto entries = [&] {
    std::vector<std::pair<std::string, mode_t>> found;
    for (const auto& e : fs::directory_iterator(dir.path()))
      found.emplace_back(e.path().filename().string(), file_type(e.path().string()));
    // Directory order is unspecified; sorting lets the listings before and after be compared
    // directly.
    std::sort(found.begin(), found.end());
    return found;
  };
  const auto before = entries();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit_testing::TempFile work(four_records());
    const auto result = write_bfile(work.get(), c.name.empty() ? "" : dir.file(c.name).c_str(),
                                    "AB");
    EXPECT_FALSE(result.ok);
    // The expected text is the full path and the reason, cut at 79 characters, so a long scratch
    // path may cut into the reason.
    EXPECT_EQ(result.error, (dir.file(c.name) + c.said).substr(0, 79));
  }
  EXPECT_EQ(entries(), before) << "each is what it was, and no scratch file is left";
  // The listing covers the top level only, so a scratch file made inside FOLDER, directly or
  // through its link, needs this separate look.
  EXPECT_TRUE(fs::is_empty(dir.path() / "FOLDER"));
  ::close(sock);
}

TEST(WriteBfile, FailedWriteLeavesTheOldBfileUntouched) {
  kit_testing::ScratchDir dir;
  const std::string old = "000010*old*\r\n";
  kit_testing::write_whole(dir.file("P.BFL"), old);
  std::string many;
  // 200 records make 200 * 82 + 12 = 16412 bytes of BFILE, well past the 4096 allowed below. The
  // working file is filled before the limit is set and so is not cut short by it.
  for (int i = 0; i < 200; ++i) many += rec("80", std::to_string(1000 + i));
  kit_testing::TempFile work(many);

  // A file-size limit stands in for a full disk: the writes fail with EFBIG.
  struct sigaction ignore {
  }, previous{};
  // By default SIGXFSZ ends the process; ignored, it lets the write return an error that
  // write_bfile can report.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, since an unprivileged process can raise that again up to the
  // hard limit.
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const auto result = write_bfile(work.get(), dir.file("P.BFL").c_str(), "AB");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  // The limit and the signal's handling belong to the whole process, so both are put back before
  // any check can print or read files.
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("P.BFL"), std::string::npos) << result.error;
  EXPECT_EQ(kit_testing::read_whole(dir.file("P.BFL")), old);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++files;
  EXPECT_EQ(files, 1) << "no scratch file is left behind";
}

TEST(WriteBfile, RefusesAWorkingFileWhoseNumbersWouldNotFitSixColumns) {
  kit_testing::ScratchDir dir;
  const std::string one = rec("80", "0001");
  // The order matters: the first pass leaves a full BIG.BFL, and the second, one record longer,
  // must be refused without touching it.
  for (const long records : {BFILE_MAX_RECORDS, BFILE_MAX_RECORDS + 1}) {
    std::string bytes;
    bytes.reserve(records * 80);
    for (long i = 0; i < records; ++i) bytes += one;
    kit_testing::TempFile work(bytes);
    const auto result = write_bfile(work.get(), dir.file("BIG.BFL").c_str(), "AB");
    if (records == BFILE_MAX_RECORDS) {
      ASSERT_TRUE(result.ok) << result.error;
      const std::string written = kit_testing::read_whole(dir.file("BIG.BFL"));
      // The closing line takes a number too: 99998 records end at 999980 and the job code gets
      // 999990. One record more would push the closing number to 1000000, seven digits.
      EXPECT_EQ(written.substr(written.size() - 12), "999990*AB*\r\n");
    } else {
      EXPECT_FALSE(result.ok);
      EXPECT_NE(result.error.find("99998"), std::string::npos) << result.error;
      EXPECT_EQ(kit_testing::read_whole(dir.file("BIG.BFL")).size(), 82u * BFILE_MAX_RECORDS + 12)
          << "the earlier BFILE stays";
    }
  }
}

}  // namespace
