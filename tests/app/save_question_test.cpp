// The question "Write the BFILE?" and what leaving the project does, through the whole
// program on a scripted terminal: nothing saved or keyed is lost on the way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kit_testing/temp_file.hpp"
#include "program/state.hpp"
#include "program_run.hpp"
#include "records/record.hpp"

namespace {

std::string bfile_line(const std::string& text) {
  return std::string(Record::from_text(text).text()) + "\r\n";
}

// A BFILE of four records, as this program writes it.
std::string p1_bfile() {
  return bfile_line("000010*P1*GEOMVECTNGS   NATIONAL GEODETIC SURVEY") +
         bfile_line("000020*10*PROJECT ONE") + bfile_line("000030*12*951101951130") +
         bfile_line("000040*13*WORLD GEODETIC SYS.-84   WGS-84") + "000050*P1*\r\n";
}

class SaveQuestion : public ProgramRun {
 protected:
  void open_bfile(const std::string& name) {
    menu('F', 'O');
    type(name);
    key(kit::K_ENTER);  // read it
    key(kit::K_ENTER);  // Done
  }
  // Runs the program in a child whose files may grow to `limit` bytes only (SIGXFSZ
  // ignored, so a write past it fails with EFBIG); true when the run and its checks passed.
  bool run_limited(rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit small{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &small);
      const int status = run();
      ::_exit(status == 1 && !::testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }
};

// New project left by Esc after "Leave without writing" keeps the project; one that
// starts (F10) leaves nothing of the old one behind: no name offered, an empty header,
// and Write BFILE refuses the empty working file rather than replace the saved project.
TEST_F(SaveQuestion, ANewProjectTakesNothingOfTheOldOneAndNeverOverwritesIt) {
  kit_testing::write_whole(dir.file("P1.BFL"), p1_bfile());
  key(' ');
  open_bfile("P1.BFL");
  menu('F', 'N');
  expect_shown("Write it as a BFILE first?");
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Leave without writing
  expect_shown("New project");
  key(kit::K_ESC);  // not started after all
  term->push_check([&] { EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u); });
  menu('F', 'N');
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Leave without writing
  type("NEW.BFL");
  key(kit::K_F10);  // the new project starts
  expect_shown("Project header");
  term->push_check([&] {
    EXPECT_STREQ(nwprjfrm.job_code, "");
    EXPECT_STREQ(nwprjfrm.prj_title, "");
    EXPECT_FALSE(shows("PROJECT ONE")) << screen();
  });
  key(kit::K_ESC);
  menu('F', 'W');
  term->push_check([&] {
    EXPECT_FALSE(shows("P1.BFL")) << "the old name is not offered\n" << screen();
  });
  type("P1.BFL");
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Write BFILE
  expect_shown("The working file holds no record: P1.BFL not written");
  key(kit::K_ESC);
  expect_shown("What was changed here has not been saved.");  // the name keyed, not written
  key(kit::K_ALT('L'));
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(kit_testing::read_whole(dir.file("P1.BFL")), p1_bfile());
  EXPECT_EQ(kit_testing::read_whole(dir.file("temp")), "");
}

// Esc on the question is Back, at Quit as at New project and Open: the program goes on
// and the working file is as it was.
TEST_F(SaveQuestion, EscOnTheQuestionGoesBackWithNothingTouched) {
  kit_testing::write_whole(dir.file("P1.BFL"), p1_bfile());
  key(' ');
  new_project("Q.BFL");
  key_header();
  const auto unchanged = [&] {
    EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u);
    EXPECT_EQ(save_trigger, 1);
    EXPECT_STREQ(nwprjfrm.job_code, "GV");
  };
  for (const char item : {'Q', 'N', 'O'}) {
    menu('F', item);
    expect_shown("Esc: back");
    key(kit::K_ESC);
    term->push_check(unchanged);
    term->push_check([&] { EXPECT_FALSE(shows("Write it as a BFILE first?")) << screen(); });
    if (item == 'Q') key(kit::K_ESC);  // the pull-down, still open
  }
  menu('F', 'Q');
  key(kit::K_ENTER);  // Write BFILE
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(kit_testing::read_whole(dir.file("Q.BFL")).substr(4 * 82), "000050*GV*\r\n");
  EXPECT_EQ(kit_testing::read_whole(dir.file("P1.BFL")), p1_bfile());
}

// A write that fails inside the question (a full disk) is said and the question stays up;
// Esc then goes back with the project whole, and a later write succeeds.
TEST_F(SaveQuestion, AFailedWriteInTheQuestionKeepsEverything) {
  key(' ');
  new_project("Q.BFL");
  key_header();  // 320 bytes: under the limit
  menu('F', 'Q');
  key(kit::K_ENTER);  // Write BFILE: the BFILE needs 340 bytes
  expect_shown("Cannot write Q.BFL: File too large");
  term->push_check([&] { EXPECT_TRUE(shows("Write it as a BFILE first?")) << screen(); });
  key(' ');
  key(kit::K_ESC);  // back
  term->push_check([&] {
    EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u);
    EXPECT_EQ(save_trigger, 1);
  });
  key(kit::K_ESC);
  menu('F', 'N');
  key(kit::K_ENTER);  // Write BFILE fails again: New project does not start
  expect_shown("Cannot write Q.BFL: File too large");
  key(' ');
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Leave without writing
  key(kit::K_ESC);    // and not start after all
  term->push_check([&] { EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u); });
  quit_without_writing();
  EXPECT_TRUE(run_limited(330));
  EXPECT_FALSE(std::filesystem::exists(dir.file("Q.BFL")));
  EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u);
}

// With no BFILE name known (records saved before any header), "Write BFILE" asks for one.
TEST_F(SaveQuestion, WriteWithNoNameKnownAsksForOne) {
  kit_testing::write_whole(dir.file("P1.BFL"), p1_bfile());
  key(' ');
  open_bfile("P1.BFL");
  // The same file, now with a line cut short: read, but its name is not offered.
  term->push_check(
      [&] { kit_testing::write_whole(dir.file("CUT.BFL"), p1_bfile().substr(0, 250)); });
  menu('F', 'O');
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Leave without writing
  type("CUT.BFL");
  key(kit::K_ENTER);
  expect_shown("CUT.BFL: 1 short line(s), no closing line");
  key(' ');
  key(kit::K_ENTER);                            // Done
  term->push_check([&] { save_trigger = 1; });  // as after a receiver saved
  menu('F', 'Q');
  key(kit::K_ENTER);  // Write BFILE: no name, so savefrm asks
  expect_shown("Write BFILE");
  type("KEPT.BFL");
  key(kit::K_TAB);
  key(kit::K_ENTER);
  EXPECT_EQ(run(), 1);
  const std::string kept = kit_testing::read_whole(dir.file("KEPT.BFL"));
  EXPECT_EQ(kept.substr(0, 18), "000010*P1*GEOMVECT");
  EXPECT_EQ(kept.substr(kept.size() - 12), "000050*P1*\r\n") << "four records, the last cut short";
  EXPECT_EQ(kit_testing::read_whole(dir.file("CUT.BFL")), p1_bfile().substr(0, 250));
}

}  // namespace
