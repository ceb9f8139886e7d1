// read_file and PrevFileCheck on a form of their own, with a working file in a scratch folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/library.hpp"
#include "kit/valmsg.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "set_member.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/state.hpp"
#include "program/program.hpp"
#include "workfile/working_file.hpp"

namespace {

class OpenFileTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    // The working file is "temp" in the current directory: work in the scratch folder.
    started_in = std::filesystem::current_path();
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
    std::filesystem::current_path(started_in);
    ScriptKit::TearDown();
  }
  void name(const std::string& file) {
    set(retrvfrm.in_file, file);
  }
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }
  std::string working_file() const { return kit_testing::read_whole(dir.file("temp")); }

  kit_testing::ScratchDir dir;
  std::filesystem::path started_in;
  kit::Form* form = nullptr;
};

TEST_F(OpenFileTest, MissingFileIsSaidAndTheCursorGoesBackToTheName) {
  std::filesystem::create_directory(dir.path() / "FOLDER.BFL");
  for (const std::string& missing : {dir.file("NOSUCH.BFL"), dir.file("FOLDER.BFL")}) {
    SCOPED_TRACE(missing);
    kit::_val_err = 0;
    kit::sfm_nextitem(0, form);
    name(missing);
    std::strcpy(nwprjfrm.job_code, "GV");
    EXPECT_EQ(read_file(form), 1);
    EXPECT_EQ(error_text(), missing + " not found.");
    EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_FIRST);
    EXPECT_EQ(fileopen, 1);
    EXPECT_STREQ(savefrm.out_file, missing.c_str());
    EXPECT_STREQ(nwprjfrm.job_code, "");
  }
}

TEST_F(OpenFileTest, MissingFileLeftByEscEndsTheFormQuietly) {
  name(dir.file("NOSUCH.BFL"));
  kit::_ki_last = kit::K_ESC;
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
}

TEST_F(OpenFileTest, AnExistingFileLeftByEscIsStillRead) {
  kit_testing::write_whole(dir.file("P.BFL"), "000010*GV*GEOMVECTNGS\r\n000020*GV*\r\n");
  name(dir.file("P.BFL"));
  kit::_ki_last = kit::K_ESC;
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), 0) << "the kit's own quit goes on";
  EXPECT_EQ(working_file().size(), 80u);
  EXPECT_STREQ(nwprjfrm.job_code, "GV");
}

TEST_F(OpenFileTest, TheBfileReplacesWhatTheWorkingFileHeld) {
  std::fwrite(std::string(160, 'x').data(), 1, 160, tempf);
  std::fflush(tempf);
  const std::string header = "000010*GV*GEOMVECTNGS";
  kit_testing::write_whole(dir.file("P.BFL"), header + "\r\n000020*10*TITLE\r\n000030*GV*\r\n");
  name(dir.file("P.BFL"));
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), 0);
  const std::string work = working_file();
  ASSERT_EQ(work.size(), 160u);
  EXPECT_EQ(work.substr(0, 80), header + std::string(80 - header.size(), ' '));
  EXPECT_EQ(work.substr(80, 15), "000020*10*TITLE");
  EXPECT_STREQ(nwprjfrm.job_code, "GV");
  EXPECT_STREQ(nwprjfrm.prj_title, "TITLE");
}

TEST_F(OpenFileTest, LinesCutTo80ColumnsAreSaidOnce) {
  const std::string long_line = "000020*80*" + std::string(90, 'L');
  kit_testing::write_whole(dir.file("L.BFL"), "000010*GV*GEOMVECT\n" + long_line + "\n" + long_line + "\n000040*GV*\n");
  name(dir.file("L.BFL"));
  EXPECT_EQ(read_file(form), 1);
  EXPECT_EQ(error_text(), dir.file("L.BFL") + ": 2 long line(s) cut to 80 columns");
  EXPECT_EQ(working_file().size(), 240u);
}

TEST_F(OpenFileTest, LinesCutWhileLeavingByEscAreSaidAtOnce) {
  const std::string long_line = "000020*80*" + std::string(90, 'L');
  kit_testing::write_whole(dir.file("L.BFL"), "000010*GV*GEOMVECT\n" + long_line + "\n000030*GV*\n");
  name("L.BFL");  // the test runs in the scratch folder
  kit::_ki_last = kit::K_ESC;
  const std::string said = "L.BFL: 1 long line(s) cut to 80 columns";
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
  save_trigger = 1;
  fileopen = 0;
  term->push_check([&] {
    EXPECT_NE(term->text().find("Write it as a BFILE first?"), std::string::npos) << term->text();
  });
  term->push_key(kit::K_TAB);
  term->push_key(kit::K_ENTER);  // leave without writing
  EXPECT_EQ(PrevFileCheck(form), 1);
  EXPECT_EQ(term->pending_keys(), 0u);
  EXPECT_EQ(working_file(), "") << "the working file is empty again";
  EXPECT_EQ(save_trigger, 0) << "nothing in it is left unsaved";
  EXPECT_EQ(fileopen, 0);
  kit::dl_close(dlibp);
  dlibp = nullptr;
}

TEST_F(OpenFileTest, PrevFileCheckWithNothingOpenLeavesTheWorkingFileAlone) {
  std::fwrite(std::string(80, 'x').data(), 1, 80, tempf);
  std::fflush(tempf);
  EXPECT_EQ(PrevFileCheck(form), 1);
  EXPECT_EQ(working_file().size(), 80u);
}

}  // namespace
