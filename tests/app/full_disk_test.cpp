// Saves made for real on a disk that is full: in a child process whose file-size limit is
// lowered (SIGXFSZ ignored, so that a write past the limit fails with EFBIG), and into a
// folder the child may not write. Every save that fails must say so, and leave the files it
// failed on as they were: the working file whole and unchanged, the old BFILE byte for
// byte, save_trigger still set.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/keys.hpp"
#include "kit/note_line.hpp"
#include "sample_records.hpp"
#include "set_member.hpp"
#include "station_records.hpp"
#include "workfile/occupation_remove.hpp"
#include "workfile/station_renumber.hpp"
#include "working_file_fixture.hpp"

namespace {

struct Outcome {
  int result = 0;     // what the callback returned
  int trigger = 0;    // save_trigger afterwards
  std::string error;  // the form's error window
};

// The uid a child takes when it runs as root, so that a folder's missing write permission
// binds it as it binds a user.
constexpr uid_t NOBODY = 65534;

class FullDisk : public WorkingFileTest {
 protected:
  // Runs `save` in a child process under a file-size limit of `limit` bytes (or, with
  // `as_user`, without root's right to write anywhere) and returns what it saw. The child
  // shares the working file's descriptor, so that what it wrote is on disk for the test.
  Outcome in_child(rlim_t limit, const std::function<std::int16_t()>& save, bool as_user = false) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {-100, 0, "no pipe"};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipe_fds[0]);
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit small{};
      ::getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = limit;
      if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(2);
      if (as_user && ::geteuid() == 0 && ::setuid(NOBODY) != 0) ::_exit(3);
      kit::_val_err = 0;
      const int result = save();
      const std::string report = std::to_string(result) + "\n" + std::to_string(save_trigger) +
                                 "\n" + error_text();
      if (::write(pipe_fds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size()))
        ::_exit(4);
      ::_exit(0);
    }
    ::close(pipe_fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-100, 0, "the child failed"};
    Outcome out;
    const auto first = report.find('\n');
    const auto second = report.find('\n', first + 1);
    out.result = std::stoi(report.substr(0, first));
    out.trigger = std::stoi(report.substr(first + 1, second - first - 1));
    out.error = report.substr(second + 1);
    return out;
  }
  std::string temp_bytes() const { return kit_testing::read_whole(dir.file("temp")); }
};

// The records of the bytes, one text each without its trailing blanks, for a short report.
std::vector<std::string> records_of(const std::string& bytes) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < bytes.size(); at += REC_LEN) {
    std::string r = bytes.substr(at, REC_LEN);
    r.erase(r.find_last_not_of(' ') + 1);
    out.push_back(r);
  }
  return out;
}

using sample_records::key_header;
using sample_records::key_occupation;
using sample_records::key_receiver;

// A project to save into: the header, one occupation of station 0001 with one comment, a
// receiver and its station, built by the callbacks themselves.
void build_project(kit::Form* form) {
  key_header();
  save_header(form);
  key_occupation("0001", "1400", 1);
  save_data(form);
  key_receiver("067");
  pb_save(form);
  for (const char* ssn : {"0300", "0200"}) {
    key_occupation(ssn, "0900", 0);
    old_date[0] = old_start_utc[0] = '\0';
    rec_exists = 0;
    save_data(form);
  }
}

struct SaveCase {
  const char* what;
  std::function<void()> before;  // the file and the forms before the save
  std::function<std::int16_t(kit::Form*)> save;
  std::vector<long> limits;  // bytes more than the file holds (negative: fewer)
  const char* must_say;
};

// Every kind of save of the working file, each with limits that stop it at its first
// write, inside a record, and (where it writes more than once) part way through.
TEST_F(FullDisk, AWorkingFileSaveThatCannotWriteSaysSoAndLeavesTheFileAsItWas) {
  const auto fresh = [] {
    old_date[0] = old_start_utc[0] = '\0';
    rec_exists = 0;
  };
  const std::vector<SaveCase> cases = {
      {"the header, first save",
       [] { key_header(); },
       save_header,
       {0, 40, 200},
       "The header could not be written to the working file temp"},
      {"a new occupation of a new station",
       [&, this] {
         build_project(form);
         key_occupation("0400", "1000", 3);
         fresh();
       },
       save_data,
       {0, 40, 6 * 80, 6 * 80 + 40},  // the group fits in the last two, its station not
       "The occupation could not be written to the working file temp"},
      {"a new occupation of a new station held fixed",
       [&, this] {
         build_project(form);
         key_occupation("0400", "1000", 1);
         b_file.fix_toggle = 1;
         fresh();
       },
       save_data,
       {5 * 80},  // the group and its station fit, the "*90*" record not
       "The occupation could not be written to the working file temp"},
      {"an occupation brought back with more comment lines",
       [this] {
         build_project(form);
         key_occupation("0001", "1400", 3);
         set(old_date, "951106");
         set(old_start_utc, "1400");
       },
       save_data,
       {0, 40, 80 + 40},
       "The occupation could not be written to the working file temp"},
      {"a new receiver",
       [this] {
         build_project(form);
         key_receiver("068");
       },
       pb_save,
       {0, 40},
       "The receiver could not be written to the working file temp"},
      {"the sort of the stations",  // written in place: the limit lies inside their run
       [this] {
         build_project(form);
         set(sortfrm.sort_key, "SSN");
       },
       sort80,
       {-80 - 40, -40},
       "Cannot write the sorted station records into the working file"},
  };
  for (const SaveCase& c : cases) {
    for (const long more : c.limits) {
      SCOPED_TRACE(std::string(c.what) + ", limit " + std::to_string(more) + " bytes more");
      reset_program_state();
      ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
      c.before();
      const std::string before = temp_bytes();
      const B_FILE occupation = b_file;
      const NWPRJFRM project = nwprjfrm;
      save_trigger = 0;
      const Outcome out = in_child(static_cast<rlim_t>(static_cast<long>(before.size()) + more),
                                   [&] { return c.save(form); });
      EXPECT_EQ(out.result, 1);
      EXPECT_EQ(out.error, c.must_say);
      EXPECT_EQ(out.trigger, 1) << "the changes are not saved as a BFILE";
      const std::string after = temp_bytes();
      EXPECT_EQ(after.size() % REC_LEN, 0u) << after.size() << " bytes";
      EXPECT_EQ(records_of(after), records_of(before)) << "the working file is not as it was";

      // Without the limit the same save is made: the limit is what stopped it.
      ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
      kit_testing::write_whole(dir.file("temp"), before);
      b_file = occupation;
      nwprjfrm = project;
      kit::_val_err = 0;
      EXPECT_EQ(c.save(form), 1);
      EXPECT_EQ(error_text(), "");
      EXPECT_NE(temp_bytes(), before);
    }
  }
}

// A deletion and a renumbering under limits that stop them before anything is written (no
// room for the journal), or at a write: each fails and leaves the file as it was, or is made
// whole; the smallest limit always stops it.
TEST_F(FullDisk, ADeleteOrRenumberThatCannotWriteLeavesTheFileBeforeOrAfter) {
  const std::vector<std::pair<const char*, std::function<std::int16_t()>>> changes = {
      {"the first occupation deleted",
       [] {
         bool read = false;
         const std::vector<OccupationEntry> entries = list_occupations(tempf);
         return static_cast<std::int16_t>(
             !entries.empty() && remove_records(tempf, removal_of(tempf, entries.front(), read)));
       }},
      {"station 0300 renumbered", [] {
         return static_cast<std::int16_t>(renumber_station(tempf, "0300", "0301").outcome ==
                                          Renumbered::Done);
       }}};
  for (const auto& [what, change] : changes) {
    reset_program_state();
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    build_project(form);
    const std::string before = temp_bytes();
    ASSERT_EQ(change(), 1) << what;
    const std::string after = temp_bytes();
    for (const long limit :
         {100L, static_cast<long>(before.size()) / 2, static_cast<long>(before.size()) - 80}) {
      SCOPED_TRACE(std::string(what) + ", limit " + std::to_string(limit));
      ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
      kit_testing::write_whole(dir.file("temp"), before);
      const Outcome out = in_child(static_cast<rlim_t>(limit), change);
      const std::string now = temp_bytes();
      EXPECT_EQ(now, out.result == 1 ? after : before);
      if (limit == 100) {
        EXPECT_EQ(out.result, 0) << "the smallest limit did not stop it";
      }
    }
  }
}

// Opening a BFILE that does not fit under the limit: said, and the project open before it
// stays in the working file.
TEST_F(FullDisk, ABfileThatCannotBeReadInWholeLeavesTheProjectAsItWas) {
  build_project(form);
  const std::string before = temp_bytes();
  std::string lines = "000010" + std::string(station_records::header("GV").text().substr(6)) +
                      "\r\n";
  for (int i = 2; i <= 40; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%06d*80*", i * 10);
    lines += line + std::string(70, 'S') + "\r\n";
  }
  lines += "000410*GV*\r\n";
  kit_testing::write_whole(dir.file("BIG.BFL"), lines);
  set(retrvfrm.in_file, dir.file("BIG.BFL"));
  const Outcome out = in_child(before.size(), [&] { return read_file(form); });
  EXPECT_EQ(out.result, 1);
  // The folder of the name would push the reason off the line: the name goes without it.
  EXPECT_EQ(out.error, "BIG.BFL not opened: cannot copy it into the working file: File too large");
  const std::string after = temp_bytes();
  EXPECT_EQ(after.size() % REC_LEN, 0u) << after.size() << " bytes";
  EXPECT_EQ(records_of(after), records_of(before)) << "the project open before is lost";
}

struct BfileCase {
  const char* what;
  bool full;  // under a limit lower than the BFILE; else into a folder without write access
};

// Write BFILE on a full disk and into a folder that may not be written: the error is shown,
// the form stays up, the old BFILE keeps every byte, nothing is left beside it, and the
// project still counts as not saved.
TEST_F(FullDisk, AWriteBfileThatFailsKeepsTheOldBfileAndTheUnsavedMark) {
  build_project(form);
  const std::string old = "000010*GV*\r\n";
  const std::filesystem::path folder = dir.file("out");
  std::filesystem::create_directory(folder);
  const std::string target = (folder / "P.BFL").string();
  kit_testing::write_whole(target, old);
  set(savefrm.out_file, target);
  for (const BfileCase& c :
       {BfileCase{"full disk", true}, BfileCase{"folder without write access", false}}) {
    SCOPED_TRACE(c.what);
    ::chmod(folder.c_str(), c.full ? 0755 : 0555);
    save_trigger = 1;
    const Outcome out = in_child(
        c.full ? 1000 : RLIM_INFINITY,
        [&] {
          if (kit::note_takes_key()) term->push_key(' ');  // the last save's confirmation
          term->push_key(kit::K_ALT('W'));  // the project check's errors: Write anyway
          return create_bfile(form);
        },
        !c.full);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(out.result, 1) << "the form stays up";
    EXPECT_EQ(out.error.rfind("Cannot write " + target, 0), 0u) << out.error;
    EXPECT_EQ(out.trigger, 1);
    EXPECT_EQ(kit_testing::read_whole(target), old);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1) << "no scratch file is left behind";
  }
}

}  // namespace
