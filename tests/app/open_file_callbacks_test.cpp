// read_file and PrevFileCheck on a form of their own, with a working file in a scratch folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/library.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/handles.hpp"
#include "program/state.hpp"
#include "records/record.hpp"
#include "set_member.hpp"
#include "workfile/working_file.hpp"

namespace {

// Gives each test a scratch folder as current directory, an empty working file and a form. A test
// names a BFILE in `retrvfrm`, sets the key that left the field, calls read_file, and then
// compares the message, the form's pending request, the program's global state and the bytes of
// "temp". Those globals outlive a test, so they are reset both before and after it.
class OpenFileTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    // The working file is "temp" in the current directory: work in the scratch folder.
    started_in = std::filesystem::current_path();
    // Has to come before create_working_file, which takes no path here and makes "temp" in the
    // current directory.
    std::filesystem::current_path(dir.path());
    reset_program_state();
    ASSERT_TRUE(create_working_file());
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    kit::_ki_last = kit::K_ENTER;
  }
  void TearDown() override {
    kit::fm_free(form);
    reset_program_state();
    kit::_val_err = 0;
    // Leaves the scratch folder while `dir` still exists, since the fixture's members are
    // destroyed only after TearDown.
    std::filesystem::current_path(started_in);
    ScriptKit::TearDown();
  }
  void name(const std::string& file) { set(retrvfrm.in_file, file); }
  // Only message 20 counts as the error text; any other value of `_val_err` reads as empty.
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }
  // Reads by path and not through `tempf`, so it sees only what has been flushed; hence the fflush
  // after each fwrite in the tests.
  std::string working_file() const { return kit_testing::read_whole(dir.file("temp")); }

  kit_testing::ScratchDir dir;
  std::filesystem::path started_in;
  kit::Form* form = nullptr;
};

// Only a regular file can be a BFILE; whatever else is named is refused with its real
// reason, at once (a FIFO with no writer would wait for ever, /dev/zero never ends), and the
// project in the working file stays as it was.
TEST_F(OpenFileTest, WhatCannotBeABfileIsRefusedWithItsReason) {
  namespace fs = std::filesystem;
  fs::create_directory(dir.path() / "FOLDER.BFL");
  ASSERT_EQ(::mkfifo(dir.file("FIFO.BFL").c_str(), 0644), 0);
  // The two links point at each other, so following either one never reaches a file and the open
  // fails with ELOOP.
  fs::create_symlink(dir.path() / "LOOP2.BFL", dir.path() / "LOOP1.BFL");
  fs::create_symlink(dir.path() / "LOOP1.BFL", dir.path() / "LOOP2.BFL");
  const struct {
    std::string file;
    std::string said;
  } cases[] = {
      {dir.file("NOSUCH.BFL"), dir.file("NOSUCH.BFL") + " not found."},
      {"", "Type the name of the BFILE to open (F2: the BFILEs of this folder)"},
      {dir.file("FOLDER.BFL"), dir.file("FOLDER.BFL") + " is a directory, not a BFILE"},
      {dir.file("FIFO.BFL"), dir.file("FIFO.BFL") + " is not a regular file"},
      {"/dev/zero", "/dev/zero is not a regular file"},
      {dir.file("LOOP1.BFL"),
       "Cannot open " + dir.file("LOOP1.BFL") + ": Too many levels of symbolic links"},
  };
  // Two records' length of a byte that none of the named files could supply, so a working file
  // that was emptied or partly overwritten shows at once.
  const std::string held(160, 'x');
  std::fwrite(held.data(), 1, held.size(), tempf);
  std::fflush(tempf);
  // Sets up an open project with unsaved changes; a refusal must keep the flag, the header values
  // and the output name as well as the bytes.
  fileopen = 1;
  save_trigger = 1;
  std::strcpy(nwprjfrm.job_code, "GV");
  std::strcpy(savefrm.out_file, "OLD.BFL");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Clears the message and the request of the case before, so that each case is judged by what
    // its own call leaves.
    kit::_val_err = 0;
    kit::sfm_nextitem(0, form);
    name(c.file);
    EXPECT_EQ(read_file(form), 1);
    // The message is held to 79 characters; the scratch folder's path appears in it, sometimes
    // twice, and can make the full text longer.
    EXPECT_EQ(error_text(), c.said.substr(0, 79));
    EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_FIRST);
    EXPECT_STREQ(savefrm.out_file, "OLD.BFL");
    EXPECT_STREQ(nwprjfrm.job_code, "GV");
    EXPECT_EQ(save_trigger, 1);
    EXPECT_EQ(working_file(), held);
  }
}

// A read cut short by a full disk (a file-size limit in a child, SIGXFSZ ignored, so the
// write fails with EFBIG) leaves the project that was open exactly as it was.
TEST_F(OpenFileTest, AReadThatFailsPartWayKeepsTheOldProject) {
  // The header, 100 stations and the closing line make 102 lines, numbered in tens, so the last is
  // 102 * 10 = 001020. The closing line is no record, which leaves 101 records for the working
  // file.
  std::string bfile = std::string(Record::from_text("000010*GV*GEOMVECTNEW").text()) + "\r\n";
  for (int i = 0; i < 100; ++i)
    bfile += std::string(Record::from_text("000020*80*" + std::to_string(1000 + i)).text()) +
             "\r\n";
  bfile += "001020*GV*\r\n";
  kit_testing::write_whole(dir.file("BIG.BFL"), bfile);
  const std::string held = std::string(Record::from_text("      *OL*GEOMVECTOLD").text());
  std::fwrite(held.data(), 1, held.size(), tempf);
  // Flushed before the fork, or parent and child would each hold the same unwritten bytes in their
  // own copy of the buffer.
  std::fflush(tempf);
  std::strcpy(nwprjfrm.job_code, "OL");
  std::strcpy(savefrm.out_file, "OLD.BFL");
  fileopen = 1;
  name("BIG.BFL");
  // The size limit and the ignored signal hold for a whole process, and a lowered hard limit
  // cannot in general be raised again, so they are set in a child that ends with the test.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // 4000 bytes are room for 50 records, while the 101 records need 8080: the write fails after
    // part of the file has been copied.
    rlimit small{4000, 4000};
    ::setrlimit(RLIMIT_FSIZE, &small);
    read_file(form);
    // A failed EXPECT in the child would not reach the parent's results, so the outcome travels as
    // the exit status. `_exit` also skips the destructors and the stdio flush, which belong to the
    // parent.
    const bool kept =
        std::string(nwprjfrm.job_code) == "OL" && std::string(savefrm.out_file) == "OLD.BFL" &&
        error_text() == "BIG.BFL not opened: cannot copy it into the working file: File too large";
    ::_exit(kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // False when a signal ended the child, in which case there is no exit status to read.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the old header and name stay, the reason is said";
  EXPECT_EQ(working_file(), held) << "temp is the old project";
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2) << "temp and BIG.BFL: no half-read working file is left";
}

// A working file of more records than a BFILE holds could never be written back: such a
// BFILE is not opened, the reason is said, and the project that was open stays.
TEST_F(OpenFileTest, MoreRecordsThanABfileHoldsAreRefused) {
  const std::string header = std::string(Record::from_text("000010*GV*GEOMVECTNEW").text());
  const std::string station = std::string(Record::from_text("000020*80*0001").text());
  const std::string held = std::string(Record::from_text("      *OL*GEOMVECTOLD").text());
  std::fwrite(held.data(), 1, held.size(), tempf);
  std::fflush(tempf);
  // 99998 is the last count accepted and 99999 the first refused. With lines numbered in tens,
  // 99998 records put the closing line at 99999 * 10 = 999990, the last such number of six digits.
  const struct {
    long records;  // the header record among them
    bool opened;
  } cases[] = {{99998, true}, {99999, false}, {129992, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    kit::_val_err = 0;
    std::string bfile = header + "\r\n";
    // A line takes 80 columns and its CR LF, 82 bytes; the one added to the count is the closing
    // line.
    bfile.reserve(static_cast<std::size_t>(c.records + 1) * 82);
    for (long i = 1; i < c.records; ++i) bfile += station + "\r\n";
    bfile += "999990*GV*\r\n";
    kit_testing::write_whole(dir.file("BIG.BFL"), bfile);
    // Set again for each case, because the case that opens puts its own name here.
    std::strcpy(savefrm.out_file, "OLD.BFL");
    // Taken afresh for each case: after the first one the old project is the 99998 records just
    // read, and the refused files must leave those in place.
    const std::string before = working_file();
    name("BIG.BFL");
    EXPECT_EQ(read_file(form), 1);
    if (c.opened) {
      EXPECT_EQ(error_text(), "");
      EXPECT_EQ(working_file().size(), static_cast<std::size_t>(c.records) * 80);
      EXPECT_STREQ(savefrm.out_file, "BIG.BFL");
    } else {
      EXPECT_EQ(error_text(),
                "BIG.BFL not opened: more records than a BFILE holds (at most 99998)");
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a failure, about
      // 8 million bytes each.
      EXPECT_TRUE(working_file() == before) << "temp is the old project";
      EXPECT_STREQ(savefrm.out_file, "OLD.BFL");
    }
  }
}

// A file that opens with problems is read as it stands, the problems are said, and its
// name is not offered for the next write.
TEST_F(OpenFileTest, ProblemsFoundAreSaidAndTheNameIsNotOffered) {
  using namespace std::string_literals;
  const std::string full = std::string(Record::from_text("000010*GV*GEOMVECT").text());
  const std::string station = std::string(Record::from_text("000020*80*0001").text());
  const std::string other = std::string(Record::from_text("000030*80*0002").text());
  // The `s` suffix keeps the NUL, where a plain literal would end: 14 characters, the NUL and 65
  // blanks make 80 columns, so the line is neither short nor long.
  const std::string nul = "000020*80*0001\0"s + std::string(65, ' ');
  // `records` leaves out the closing line, and a header counts as one only in the first place: the
  // file with a station ahead of its header reports none, yet both records are kept in their
  // order.
  const struct {
    std::string bytes;
    std::string found;
    std::string first;  // the first record of the working file
    std::size_t records;
  } cases[] = {
      {full + "\r\n" + station + "\r\n000030*GV*\r\n", "", full, 2},
      {full + "\r\n" + station + "\r\n", "no closing line", full, 2},
      {full + "\r" + station + "\r000030*GV*\r", "CR-only line ends", full, 2},
      {station + "\r\n" + full + "\r\n", "no header record, 2 record(s) read, no closing line",
       station, 2},
      {station + "\r\n" + other + "\r\n" + station + "\r\n000040**\r\n",
       "no header record, 3 record(s) read", station, 3},
      {full + "\r\n" + station + std::string(5000, 'L') + "\r\n000030*GV*\r\n",
       "1 long line(s) cut to 80 columns", full, 2},
      {full + "\r\n" + nul + "\r\n" + nul + "\r\n000040*GV*\r\n", "2 NUL byte(s) made blanks", full,
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    kit::_val_err = 0;
    kit_testing::write_whole(dir.file("P.BFL"), c.bytes);
    name("P.BFL");
    EXPECT_EQ(read_file(form), 1);
    EXPECT_EQ(error_text(), c.found.empty() ? "" : "P.BFL: " + c.found);
    // The first case leaves "P.BFL" here, so a later file with problems has to clear the name and
    // not merely leave it unset.
    EXPECT_STREQ(savefrm.out_file, c.found.empty() ? "P.BFL" : "");
    EXPECT_EQ(working_file().substr(0, 80), c.first);
    EXPECT_EQ(working_file().size(), 80 * c.records);
  }
}

// The problems found always stand whole on the one line of 79 characters: a name that
// leaves no room loses its folder, and one that still leaves none is not shown.
TEST_F(OpenFileTest, ProblemsFoundFitTheLine) {
  const std::string long_line = "000020*80*" + std::string(90, 'L');
  // These 51 characters leave 28 of the 79 for the name and ": ". "P.BFL" fits with 58 in all;
  // with its folder it would take 82, so the folder goes; the 34-character name would take 87 even
  // alone, so only the problems are shown.
  const std::string problems = "3 long line(s) cut to 80 columns, CR-only line ends";
  const std::string folder = "folder-with-a-long-name";
  const std::string file = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.BFL";
  std::filesystem::create_directory(dir.file(folder));
  const struct {
    std::string named;
    std::string said;
  } table[] = {
      {"P.BFL", "P.BFL: " + problems},
      {folder + "/P.BFL", "P.BFL: " + problems},
      {file, problems},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.named);
    kit::_val_err = 0;
    kit_testing::write_whole(dir.file(c.named), "000010*GV*GEOMVECT\r" + long_line + "\r" +
                                                    long_line + "\r" + long_line +
                                                    "\r000050*GV*\r");
    name(c.named);
    EXPECT_EQ(read_file(form), 1);
    EXPECT_EQ(error_text(), c.said);
    EXPECT_LE(error_text().size(), 79u);
  }
}

// The same missing name left by ENTER gives a message and NAV_FIRST; ESC must not hold the user in
// the form over a name that cannot be opened.
TEST_F(OpenFileTest, MissingFileLeftByEscEndsTheFormQuietly) {
  name(dir.file("NOSUCH.BFL"));
  kit::_ki_last = kit::K_ESC;
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
}

TEST_F(OpenFileTest, AnExistingFileLeftByEscIsStillRead) {
  kit_testing::write_whole(
      dir.file("P.BFL"),
      std::string(Record::from_text("000010*GV*GEOMVECTNGS").text()) + "\r\n000020*GV*\r\n");
  name(dir.file("P.BFL"));
  kit::_ki_last = kit::K_ESC;
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), 0) << "the kit's own quit goes on";
  EXPECT_EQ(working_file().size(), 80u);
  EXPECT_STREQ(nwprjfrm.job_code, "GV");
}

// Old and new contents are both 160 bytes, so the size alone would prove nothing and the records
// themselves are compared. The title shows that records behind the header also fill the project's
// values.
TEST_F(OpenFileTest, TheBfileReplacesWhatTheWorkingFileHeld) {
  std::fwrite(std::string(160, 'x').data(), 1, 160, tempf);
  std::fflush(tempf);
  const std::string header = "000010*GV*GEOMVECTNGS";
  kit_testing::write_whole(dir.file("P.BFL"), header + "\r\n000020*10*TITLE\r\n000030*GV*\r\n");
  name(dir.file("P.BFL"));
  EXPECT_EQ(read_file(form), 1);
  // The header and the title line are the two short ones; the closing line is short too but is not
  // counted.
  EXPECT_EQ(error_text(), dir.file("P.BFL") + ": 2 short line(s)") << "not as this program writes";
  EXPECT_STREQ(savefrm.out_file, "") << "its name is not offered for the next write";
  EXPECT_EQ(kit::pending_nav_request(form), 0);
  const std::string work = working_file();
  ASSERT_EQ(work.size(), 160u);
  EXPECT_EQ(work.substr(0, 80), header + std::string(80 - header.size(), ' '));
  EXPECT_EQ(work.substr(80, 15), "000020*10*TITLE");
  EXPECT_STREQ(nwprjfrm.job_code, "GV");
  EXPECT_STREQ(nwprjfrm.prj_title, "TITLE");
}

TEST_F(OpenFileTest, LinesCutTo80ColumnsAreSaidOnce) {
  // 10 + 90 = 100 characters, so 20 are cut from each such line.
  const std::string long_line = "000020*80*" + std::string(90, 'L');
  kit_testing::write_whole(
      dir.file("L.BFL"), "000010*GV*GEOMVECT\n" + long_line + "\n" + long_line + "\n000040*GV*\n");
  name(dir.file("L.BFL"));
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(error_text(),
            dir.file("L.BFL") + ": 2 long line(s) cut to 80 columns, 1 short line(s)");
  EXPECT_EQ(working_file().size(), 240u);
}

TEST_F(OpenFileTest, LinesCutWhileLeavingByEscAreSaidAtOnce) {
  const std::string long_line = "000020*80*" + std::string(90, 'L');
  kit_testing::write_whole(dir.file("L.BFL"),
                           "000010*GV*GEOMVECT\n" + long_line + "\n000030*GV*\n");
  name("L.BFL");  // the test runs in the scratch folder
  kit::_ki_last = kit::K_ESC;
  const std::string said = "L.BFL: 1 long line(s) cut to 80 columns";
  // Queued ahead of the key, so the screen is looked at while the report still waits for that key.
  term->push_check([&] { EXPECT_NE(term->text().find(said), std::string::npos) << term->text(); });
  term->push_key(' ');
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(term->pending_keys(), 0u) << "the report waits for its key";
  EXPECT_EQ(kit::_val_err, 0) << "nothing is left for a later form to show";
  EXPECT_EQ(working_file().size(), 160u);
}

TEST_F(OpenFileTest, PrevFileCheckOffersToSaveUnsavedChangesEvenWithNoProjectOpen) {
  dlibp = kit::dl_open(MERIDO_BINARY_DIR "/merido.vvd");
  ASSERT_NE(dlibp, nullptr);
  std::fwrite(std::string(160, 'x').data(), 1, 160, tempf);
  std::fflush(tempf);
  // Unsaved changes alone must bring the question, so `fileopen` stays 0.
  save_trigger = 1;
  fileopen = 0;
  term->push_check([&] {
    EXPECT_NE(term->text().find("Write it as a BFILE first?"), std::string::npos) << term->text();
  });
  term->push_key(kit::K_TAB);
  term->push_key(kit::K_ENTER);  // leave without writing
  EXPECT_EQ(PrevFileCheck(form), 1);
  EXPECT_EQ(term->pending_keys(), 0u);
  EXPECT_EQ(kit::pending_nav_request(form), 0) << "the form goes on";
  EXPECT_EQ(working_file().size(), 160u) << "emptied only when the new project starts";
  EXPECT_EQ(save_trigger, 1);
  // The emptying is left to this second step, so a user who turns back after the question still
  // has the old records.
  EXPECT_EQ(start_project(form), 1);
  EXPECT_EQ(working_file(), "") << "the working file is empty now";
  EXPECT_EQ(save_trigger, 0) << "nothing in it is left unsaved";
  EXPECT_EQ(fileopen, 0);
  kit::dl_close(dlibp);
  // The handle is global, so it must not go on pointing at the closed library.
  dlibp = nullptr;
}

// Bytes in the working file do not by themselves count as unsaved changes: the test sets neither
// `save_trigger` nor `fileopen` and queues no key for an answer.
TEST_F(OpenFileTest, PrevFileCheckWithNothingOpenLeavesTheWorkingFileAlone) {
  std::fwrite(std::string(80, 'x').data(), 1, 80, tempf);
  std::fflush(tempf);
  EXPECT_EQ(PrevFileCheck(form), 1);
  EXPECT_EQ(working_file().size(), 80u);
}

}  // namespace
