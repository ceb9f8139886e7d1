// Write BFILE under the name of one of the program's own files, in a scratch folder that
// holds them all as the program's folder does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/state.hpp"
#include "records/record.hpp"
#include "set_member.hpp"
#include "workfile/working_file.hpp"

namespace {

namespace fs = std::filesystem;

class WriteNameTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    started_in = fs::current_path();
    fs::current_path(dir.path());
    reset_program_state();
    ASSERT_TRUE(create_working_file());
    const std::string records = std::string(Record::from_text("      *GV*GEOMVECT").text()) +
                                std::string(Record::from_text("      *80*0001STATION").text());
    ASSERT_EQ(std::fwrite(records.data(), 1, records.size(), tempf), records.size());
    std::fflush(tempf);
    for (const char* own : {"temp.running", "merido.vvd", "help.txt", "clist.txt"})
      kit_testing::write_whole(dir.file(own), std::string("the program's ") + own);
    save_trigger = 1;
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
  }
  void TearDown() override {
    kit::fm_free(form);
    reset_program_state();
    kit::_val_err = 0;
    fs::current_path(started_in);
    ScriptKit::TearDown();
  }
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }
  // Every file in the folder with what it holds (a link as the name it points to).
  std::string folder_listing() const {
    std::string listing;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
      const fs::path p = dir.path() / n;
      listing += n + ": ";
      if (fs::is_symlink(p)) listing += "-> " + fs::read_symlink(p).string();
      else if (fs::is_regular_file(p)) listing += kit_testing::read_whole(p.string());
      listing += "\n";
    }
    return listing;
  }

  kit_testing::ScratchDir dir;
  fs::path started_in;
  kit::Form* form = nullptr;
};

// Each name of an own file, direct or through a link, another path or a second name, is
// refused with the file it is; the folder stays as it was and the changes count as unsaved.
TEST_F(WriteNameTest, TheProgramsOwnFilesAreRefusedByAnyName) {
  fs::create_directory("sub");
  fs::create_symlink("temp", "LINK");
  fs::create_symlink(".", "HERE");
  fs::create_symlink("temp-journal", "JOURNAL-LINK");  // the journal is not there now
  fs::create_hard_link("temp.running", "HARD");
  const std::string long_link(40, 'L');  // leaves no room for itself on the line
  fs::create_symlink("temp", long_link);
  const std::string in_sub = "sub/" + std::string(20, 'S');
  fs::create_symlink("../clist.txt", in_sub);
  const std::string absolute_help = dir.file("help.txt");
  const struct {
    std::string name;
    std::string said;
  } cases[] = {
      {"temp", "Not written: temp is the program's working file"},
      {"./temp", "Not written: ./temp is the program's working file temp"},
      {"LINK", "Not written: LINK is the program's working file temp"},
      {long_link, "Not written: that name is the program's working file temp"},
      {"temp.running", "Not written: temp.running is the program's run mark"},
      {"HARD", "Not written: HARD is the program's run mark temp.running"},
      {"temp-journal", "Not written: temp-journal is the program's journal"},
      {"JOURNAL-LINK", "Not written: JOURNAL-LINK is the program's journal temp-journal"},
      {"merido.vvd", "Not written: merido.vvd is the program's form library"},
      {"HERE/merido.vvd", "Not written: HERE/merido.vvd is the program's form library merido.vvd"},
      {"help.txt", "Not written: help.txt is the program's help file"},
      {absolute_help, "Not written: " + absolute_help + " is the program's help file help.txt"},
      {"clist.txt", "Not written: clist.txt is the program's choice-list file"},
      {"sub/../clist.txt",
       "Not written: sub/../clist.txt is the program's choice-list file clist.txt"},
      {in_sub,
       "Not written: " + std::string(20, 'S') + " is the program's choice-list file clist.txt"},
  };
  const std::string before = folder_listing();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::_val_err = 0;
    std::memset(savefrm.out_file, 0, sizeof savefrm.out_file);
    set(savefrm.out_file, c.name);
    EXPECT_EQ(create_bfile(form), 1) << "the form stays up for another name";
    EXPECT_EQ(error_text(), c.said);
    EXPECT_EQ(save_trigger, 1);
    EXPECT_EQ(folder_listing(), before);
  }
}

// Opening one of them as a BFILE is refused too: reading the working file into itself
// replaced it by its first 80 columns (its records have no line ends), and the others are
// not BFILEs. The working file stays as it was.
TEST_F(WriteNameTest, TheProgramsOwnFilesAreNotOpenedAsBfiles) {
  fs::create_symlink("temp", "LINK");
  const struct {
    std::string name;
    std::string said;
  } cases[] = {
      {"temp", "Not opened: temp is the program's working file"},
      {"LINK", "Not opened: LINK is the program's working file temp"},
      {"temp.running", "Not opened: temp.running is the program's run mark"},
      {"merido.vvd", "Not opened: merido.vvd is the program's form library"},
      {"./help.txt", "Not opened: ./help.txt is the program's help file help.txt"},
  };
  const std::string before = folder_listing();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::_val_err = 0;
    std::memset(retrvfrm.in_file, 0, sizeof retrvfrm.in_file);
    set(retrvfrm.in_file, c.name);
    EXPECT_EQ(read_file(form), 1);
    EXPECT_EQ(error_text(), c.said);
    EXPECT_EQ(folder_listing(), before);
  }
}

// Names like an own file's but of another file are written as any BFILE.
TEST_F(WriteNameTest, NamesOfOtherFilesAreWritten) {
  fs::create_directory("sub");
  for (const std::string name : {"P.BFL", "temp.BFL", "TEMP", "sub/temp", "temp-journal.BFL"}) {
    SCOPED_TRACE(name);
    kit::_val_err = 0;
    save_trigger = 1;
    std::memset(savefrm.out_file, 0, sizeof savefrm.out_file);
    set(savefrm.out_file, name);
    term->push_key(kit::K_ALT('W'));  // the project check's errors: Write anyway
    EXPECT_EQ(create_bfile(form), -2);
    EXPECT_EQ(error_text(), "");
    EXPECT_EQ(save_trigger, 0);
    EXPECT_EQ(kit_testing::read_whole(dir.file(name)).substr(0, 10), "000010*GV*");
  }
}

}  // namespace
