// Changes of the working file cut short: every save stopped at every write of its move (in
// a child process, as a kill would stop it), then the start-up rollback; the working file
// must be the one before the change or the one after it, byte for byte. And the journal's
// own rules: entries cut short are ignored, a change left without commit is rolled back.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "sample_records.hpp"
#include "set_member.hpp"
#include "station_records.hpp"
#include "workfile/occupation_remove.hpp"
#include "workfile/record_gaps.hpp"
#include "workfile/rollback_journal.hpp"
#include "workfile/station_renumber.hpp"
#include "workfile/working_file_change.hpp"
#include "working_file_fixture.hpp"

namespace {

using sample_records::key_occupation;
using sample_records::key_receiver;

void brought_back(const std::string& date, const std::string& start) {
  set(old_date, date);
  set(old_start_utc, start);
}
void not_brought_back() {
  old_date[0] = old_start_utc[0] = '\0';
  rec_exists = 0;
}

// The working file's first occupation taken out, with its station's "*80*" (after it all the
// stations move).
std::int16_t remove_first_occupation(kit::Form*) {
  const std::vector<OccupationEntry> entries = list_occupations(tempf);
  bool read = false;
  return !entries.empty() && remove_records(tempf, removal_of(tempf, entries.front(), read)) && read
             ? 1
             : 0;
}

// Enough stations behind the occupations that every move takes several blocks.
constexpr int MANY_STATIONS = 2600;

class CutChange : public WorkingFileTest {
 protected:
  std::string temp() const { return dir.file("temp"); }
  std::string bytes() const { return kit_testing::read_whole(temp()); }

  // A project made by the callbacks: the header, an occupation of station 0001 with one
  // comment line, receiver 067, then `stations` stations more (numbered from `first` up,
  // or down when `descending`).
  void build_project(int stations, int first, bool descending) {
    sample_records::key_header();
    ASSERT_EQ(save_header(form), 1);
    key_occupation("0001", "1400", 1);
    not_brought_back();
    ASSERT_EQ(save_data(form), 1);
    key_receiver("067");
    ASSERT_EQ(pb_save(form), 1);
    std::string more = bytes();
    for (int i = 0; i < stations; ++i) {
      const int ssn = descending ? first - i : first + i;
      more += station_records::station(std::to_string(ssn), "STATION").text();
    }
    kit_testing::write_whole(temp(), more);
    ASSERT_EQ(error_text(), "");
  }

  // The working file as the next start finds it: `content`, opened again as tempf.
  void put_back(const std::string& content) {
    std::fclose(tempf);
    kit_testing::write_whole(temp(), content);
    tempf = std::fopen(temp().c_str(), "r+b");
    bind_working_file(tempf, temp());
  }

  // Runs `change` in a child that stops at its `stop`-th write (0: never); the child's
  // exit status: STOPPED_STATUS, 0 when it ran through with nothing said, else 1.
  int in_child(const std::function<std::int16_t(kit::Form*)>& change, int stop) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      kit::_val_err = 0;
      stop_at_working_file_write(stop);
      change(form);
      ::_exit(error_text().empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

struct ChangeCase {
  const char* what;
  int stations;
  bool descending;
  std::function<void()> keyed;  // the forms as the user left them for the change
  std::function<std::int16_t(kit::Form*)> change;
};

TEST_F(CutChange, AChangeStoppedAtAnyWriteIsRolledBackToTheFileBeforeOrAfter) {
  const std::vector<ChangeCase> cases = {
      {"a new occupation, put before every receiver and station", MANY_STATIONS, false,
       [] {
         key_occupation("0400", "1000", 2);
         not_brought_back();
       },
       save_data},
      {"an occupation given two comment lines more", MANY_STATIONS, false,
       [] {
         key_occupation("0001", "1400", 3);
         brought_back("951106", "1400");
       },
       save_data},
      {"an occupation whose comment line is blanked", MANY_STATIONS, false,
       [] {
         key_occupation("0001", "1400", 0);
         brought_back("951106", "1400");
       },
       save_data},
      {"a new receiver, put before every station", MANY_STATIONS, false,
       [] { key_receiver("068"); }, pb_save},
      {"the sort's write-back of stations in reverse order", 120, true,
       [] { set(sortfrm.sort_key, "SSN"); }, sort80},
      {"the first occupation removed, with its station behind thousands", MANY_STATIONS, false,
       [] {}, remove_first_occupation},
      {"station 0001 renumbered in its records", MANY_STATIONS, false, [] {},
       [](kit::Form*) -> std::int16_t {
         return renumber_station(tempf, "0001", "0002").outcome == Renumbered::Done ? 1 : 0;
       }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_program_state();
    ASSERT_TRUE(create_working_file(temp().c_str()));
    build_project(c.stations, 5000, c.descending);
    const std::string before = bytes();
    c.keyed();
    put_back(before);
    ASSERT_EQ(in_child(c.change, 0), 0);
    const std::string after = bytes();
    ASSERT_NE(after, before);
    ASSERT_NE(::access(journal_path_of(temp()).c_str(), F_OK), 0)
        << "a journal left after a change";

    int halfway = 0;  // stops that left the file neither before nor after (until rolled back)
    int stop = 1;
    for (;; ++stop) {
      SCOPED_TRACE("stopped at write " + std::to_string(stop));
      put_back(before);
      const int status = in_child(c.change, stop);
      if (status == 0) break;  // the change ran through before its stop-th write
      ASSERT_EQ(status, STOPPED_STATUS);
      const std::string cut = bytes();
      if (cut != before && cut != after) ++halfway;
      ASSERT_EQ(roll_back_cut_change(temp()), "");
      const std::string rolled = bytes();
      ASSERT_TRUE(rolled == before || rolled == after)
          << rolled.size() << " bytes, before " << before.size() << ", after " << after.size();
      ASSERT_NE(::access(journal_path_of(temp()).c_str(), F_OK), 0);
    }
    EXPECT_EQ(bytes(), after);
    EXPECT_GT(halfway, 0) << "no stop fell inside the move (" << stop - 1 << " stops)";
  }
}

// A journal with two entries, cut at every length: the entries that are whole go back, the
// rest of the file stays as the change left it; a header not whole rolls nothing back.
TEST_F(CutChange, AJournalEntryCutShortOrWrongIsIgnoredWithWhatFollows) {
  const std::string original(10 * REC_LEN, 'o');
  std::string changed = original;
  changed.replace(0, 3 * REC_LEN, 3 * REC_LEN, 'x');
  changed.replace(5 * REC_LEN, 3 * REC_LEN, 3 * REC_LEN, 'y');
  changed += std::string(2 * REC_LEN, 'z');  // grown by the change
  std::string first_back = changed.substr(0, 10 * REC_LEN);
  first_back.replace(0, 3 * REC_LEN, original, 0, 3 * REC_LEN);

  kit_testing::write_whole(temp(), original);
  const std::string journal = journal_path_of(temp());
  {
    JournalWriter writer;
    const int fd = ::open(temp().c_str(), O_RDONLY);
    ASSERT_TRUE(writer.create(journal, static_cast<std::int64_t>(original.size())));
    ASSERT_TRUE(writer.append(fd, 0, 3 * REC_LEN));
    ASSERT_TRUE(writer.append(fd, 5 * REC_LEN, 3 * REC_LEN));
    ASSERT_TRUE(writer.sync());
    ::close(fd);
  }
  const std::string whole = kit_testing::read_whole(journal);
  const std::size_t header = 24;
  const std::size_t first_end = header + 16 + 3 * REC_LEN + 8;
  ASSERT_EQ(whole.size(), first_end + 16 + 3 * REC_LEN + 8);

  for (std::size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE("journal cut at " + std::to_string(length) + " bytes");
    kit_testing::write_whole(temp(), changed);
    kit_testing::write_whole(journal, whole.substr(0, length));
    ASSERT_EQ(roll_back_cut_change(temp()), "");
    const std::string expected = length < header         ? changed
                                 : length < first_end    ? changed.substr(0, original.size())
                                 : length < whole.size() ? first_back
                                                         : original;
    ASSERT_EQ(bytes(), expected);
  }
  // One byte of the first entry's bytes wrong: neither entry goes back.
  std::string wrong = whole;
  wrong[header + 16 + 5] ^= 1;
  kit_testing::write_whole(temp(), changed);
  kit_testing::write_whole(journal, wrong);
  ASSERT_EQ(roll_back_cut_change(temp()), "");
  EXPECT_EQ(bytes(), changed.substr(0, original.size()));
}

// A change that fails or is left without commit puts the file back at once and leaves no
// journal; a committed one keeps its records and leaves no journal either.
TEST_F(CutChange, AChangeLeftWithoutCommitIsRolledBackAtOnce) {
  write_file(project_records() + std::vector<Record>(1500, rec("80", "0001STATION")));
  put_back(bytes());
  const std::string before = bytes();
  const std::vector<Record> added = {rec("25", "NEW"), rec("27", "NEW")};
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "left without commit");
    {
      WorkingFileChange change(tempf);
      ASSERT_TRUE(insert_records(tempf, 4 * REC_LEN, added));
      ASSERT_TRUE(close_gap(tempf, 10 * REC_LEN, 3));
      ASSERT_EQ(::access(journal_path_of(temp()).c_str(), F_OK), 0);
      if (commit) {
        ASSERT_TRUE(change.commit());
      }
    }
    EXPECT_NE(::access(journal_path_of(temp()).c_str(), F_OK), 0);
    if (!commit) {
      EXPECT_EQ(bytes(), before);
    }
  }
  EXPECT_EQ(bytes().size(), before.size() - REC_LEN);
  EXPECT_EQ(file_records()[4], rec("25", "NEW").text());
}

}  // namespace
