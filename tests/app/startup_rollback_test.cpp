// A start that finds the rollback journal of a change cut short rolls the working file back
// before it keeps the records left in it.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_run.hpp"
#include "records/record.hpp"
#include "startup/recovery.hpp"
#include "workfile/rollback_journal.hpp"

namespace {

using kit_testing::read_whole;
using kit_testing::write_whole;

std::string record(const std::string& text) { return std::string(Record::from_text(text).text()); }

class StartupRollback : public ProgramRun {
 protected:
  // A run killed in the middle of a change: the working file was `before`, its bytes from
  // record 1 on were journaled, then it became `halfway`.
  void killed_halfway(const std::string& before, const std::string& halfway) {
    write_whole(dir.file("temp"), before);
    JournalWriter journal;
    const int fd = ::open(dir.file("temp").c_str(), O_RDONLY);
    ASSERT_TRUE(journal.create(journal_path_of(dir.file("temp")),
                               static_cast<std::int64_t>(before.size())));
    ASSERT_TRUE(journal.append(fd, REC_LEN, static_cast<std::int64_t>(before.size()) - REC_LEN));
    ::close(fd);
    write_whole(dir.file("temp"), halfway);
    write_whole(dir.file(RUN_MARK_NAME), "");
  }
};

TEST_F(StartupRollback, TheRecordsKeptAreThoseBeforeTheChangeCutShort) {
  const std::string header = record("      *GV*GEOMVECTNGS");
  const std::string one = record("      *80*0001 STATION ONE");
  const std::string two = record("      *80*0002 STATION TWO");
  // A group was being put in front of the stations: "*80*" 0001 moved, 0002 not yet.
  killed_halfway(header + one + two, header + one + one + one + two);
  key(' ');
  expect_shown("An earlier run did not end. The records it left in temp are kept");
  key(' ');
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  std::string kept;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("RECOVERED-")) kept = read_whole(entry.path());
  }
  EXPECT_EQ(kept, "000010" + header.substr(6) + "\r\n000020" + one.substr(6) + "\r\n000030" +
                      two.substr(6) + "\r\n000040*GV*\r\n");
  EXPECT_FALSE(std::filesystem::exists(journal_path_of(dir.file("temp"))));
}

// A journal that cannot be played back: the program says why and ends before it reads or
// empties the working file.
TEST_F(StartupRollback, AJournalThatCannotBePlayedBackEndsTheProgramTouchingNothing) {
  const std::string left = record("      *80*0001 STATION ONE");
  write_whole(dir.file("temp"), left);
  write_whole(dir.file(RUN_MARK_NAME), "");
  std::filesystem::create_directory(journal_path_of(dir.file("temp")));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(errors.find("merido: the last change of the working file temp was cut short and "
                        "cannot be rolled back from temp-journal"),
            std::string::npos)
      << errors;
  EXPECT_EQ(read_whole(dir.file("temp")), left);
  EXPECT_TRUE(std::filesystem::exists(dir.file(RUN_MARK_NAME)));
}

}  // namespace
