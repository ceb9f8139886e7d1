// One run to a folder: a run holds its working file locked from before it looks at anything
// in the folder until it ends; a start that cannot hold the folder touches nothing in it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.hpp"
#include "records/record.hpp"
#include "startup/recovery.hpp"

namespace {

using kit_testing::read_whole;
using kit_testing::write_whole;

std::string record(const std::string& text) { return std::string(Record::from_text(text).text()); }

// The names in the folder.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A lock on the file through an open of its own, as another process would hold it (locks
// of two opens conflict within one process too). Released at the end of its scope.
class OtherLock {
 public:
  explicit OtherLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~OtherLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  OtherLock(const OtherLock&) = delete;
  OtherLock& operator=(const OtherLock&) = delete;
  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

bool locked_by_a_run(const std::string& path) { return !OtherLock(path).locked(); }

ino_t inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class FolderClaim : public ProgramRun {
 protected:
  // What a run under way has in the folder: its records, its mark and a scratch file.
  void a_run_under_way(const std::string& mark) {
    write_whole(dir.file("temp"), temp);
    if (!mark.empty()) write_whole(dir.file(RUN_MARK_NAME), mark);
    write_whole(dir.file(".temp.Ab12Cd"), temp);
  }
  const std::string temp = record("      *GV*GEOMVECTNGS") + record("000020*80*0001 STATION");
};

// A second start while the first holds the folder: it says so, naming the first run's
// process when its mark tells it, and ends without drawing a screen or touching a file.
TEST_F(FolderClaim, ASecondStartIsRefusedAndTouchesNothing) {
  const struct {
    const char* mark;
    const char* said;
  } cases[] = {
      {"1234\n",
       "merido: MERIDO is already running in this folder (process 1234); start it in another "
       "folder\n"},
      {"", "merido: MERIDO is already running in this folder; start it in another folder\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    std::filesystem::remove(dir.file(RUN_MARK_NAME));
    a_run_under_way(c.mark);
    const std::vector<std::string> before = names_in(dir.path());
    const OtherLock first(dir.file("temp"));
    ASSERT_TRUE(first.locked());
    fresh_terminal();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(errors, c.said);
    EXPECT_EQ(screen().find_first_not_of(" \n"), std::string::npos) << screen();
    EXPECT_EQ(names_in(dir.path()), before);
    EXPECT_EQ(read_whole(dir.file("temp")), temp);
    EXPECT_EQ(read_whole(dir.file(".temp.Ab12Cd")), temp);
    EXPECT_EQ(read_whole(dir.file(RUN_MARK_NAME)), c.mark);
  }
}

// The lock stands from the disclaimer to the end, also over a working file replaced by an
// Open; the mark holds the run's process id.
TEST_F(FolderClaim, ARunHoldsTheLockUntilItEnds) {
  write_whole(dir.file("P.BFL"), record("000010*GV*GEOMVECT") + "\r\n" +
                                     record("000020*80*0001 STATION") + "\r\n000030*GV*\r\n");
  ino_t first_temp = 0;
  term->push_check([&] {
    EXPECT_TRUE(locked_by_a_run(dir.file("temp")));
    EXPECT_EQ(read_whole(dir.file(RUN_MARK_NAME)), std::to_string(::getpid()) + "\n");
    first_temp = inode(dir.file("temp"));
  });
  key(' ');  // the disclaimer
  menu('F', 'O');
  type("P.BFL");
  key(kit::K_ENTER);  // read into a new working file that takes the place of temp
  key(kit::K_ENTER);  // Done
  term->push_check([&] {
    EXPECT_NE(inode(dir.file("temp")), first_temp) << "temp is a new file";
    EXPECT_TRUE(locked_by_a_run(dir.file("temp")));
  });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(locked_by_a_run(dir.file("temp")));
  EXPECT_FALSE(std::filesystem::exists(dir.file(RUN_MARK_NAME)));
}

// A folder this run cannot write (temp itself writable): the mark could not be made, or not
// removed at the end, so the next start after a kill would not know it; the program does
// not start, and temp and a mark left by a run before stay as they are. Root may write any
// folder, so it runs the program as nobody.
TEST_F(FolderClaim, AFolderWhereTheMarkCannotBeMadeIsRefused) {
  for (const char* mark : {"", "999999\n"}) {
    SCOPED_TRACE(mark);
    std::filesystem::remove(dir.file(RUN_MARK_NAME));
    write_whole(dir.file("temp"), temp);
    ::chmod(dir.file("temp").c_str(), 0666);
    if (*mark != '\0') {
      write_whole(dir.file(RUN_MARK_NAME), mark);
      ::chmod(dir.file(RUN_MARK_NAME).c_str(), 0666);
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    const auto run_unprivileged = [&] {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::exit(3);
      std::exit(run_program(dir.path()));
    };
    EXPECT_EXIT(run_unprivileged(), testing::ExitedWithCode(1),
                "^merido: The run mark temp.running cannot be made: the folder is not writable "
                "\\(Permission denied\\)\\. Without it a crash of this run would go unnoticed, so "
                "the program does not start; temp is left as it is\\.\n$");
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(read_whole(dir.file("temp")), temp);
    EXPECT_EQ(std::filesystem::exists(dir.file(RUN_MARK_NAME)), *mark != '\0');
    EXPECT_EQ(read_whole(dir.file(RUN_MARK_NAME)), mark);
  }
  term->clear_script();
}

// A start removes the scratch files a killed run left (a new working file, a BFILE or kept
// records under their scratch names) and says how many; every other name stays, however
// like one it looks.
TEST_F(FolderClaim, ScratchFilesLeftByAKillAreRemovedAndCounted) {
  const std::vector<std::string> scratch = {
      ".temp.Ab12Cd",
      ".PROJ.BFL.x9Y8z7",
      ".my project.bfl.Zz00Zz",
      ".RECOVERED-20261230-0815.BFL.AAAAAA",
      ".RECOVERED-20261230-0815-2.TMP.abc123",
  };
  const std::vector<std::string> kept = {
      ".temp.Ab12C",       ".temp.Ab12Cde",           ".temp.Ab-2Cd",
      "temp-journal~",     ".temp-journal",           ".temp.journal",
      ".notes.txt.Ab12Cd", "PROJ.BFL.Ab12Cd",         ".BFL.Ab12Cd",
      ".PROJ.BFL",         ".RECOVERED-X.TMP.Ab12Cd", ".temp.Lnk123",
  };
  for (const std::string& name : scratch) write_whole(dir.file(name), "half written");
  for (const std::string& name : kept) {
    if (name == ".temp.Lnk123") {
      std::filesystem::create_symlink("temp-journal", dir.file(name));
    } else {
      write_whole(dir.file(name), "the user's");
    }
  }
  std::filesystem::create_directory(dir.file(".temp.Dir123"));
  key(' ');
  expect_shown("5 unfinished scratch files left by an earlier run are removed.");
  key(' ');
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  for (const std::string& name : scratch)
    EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
  for (const std::string& name : kept)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir.file(name)))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir.file(".temp.Dir123")));

  // The next start finds none and says nothing of them.
  fresh_terminal();
  key(' ');
  term->push_check([&] { EXPECT_FALSE(shows("scratch")) << screen(); });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

}  // namespace
