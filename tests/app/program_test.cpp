// The whole program, from the disclaimer to the end of the menu run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "program/state.hpp"
#include "program_run.hpp"
#include "records/form_records.hpp"

namespace {

std::string pad(const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(width, ' ');
  return padded;
}

// The columns of one BFILE line (columns count from 1).
struct Columns {
  int first;
  int width;
  std::string text;
};

void expect_columns(const std::string& line, const std::vector<Columns>& columns) {
  ASSERT_EQ(line.size(), 80u) << line;
  for (const Columns& c : columns)
    EXPECT_EQ(line.substr(c.first - 1, c.width), c.text)
        << "columns " << c.first << "-" << c.first + c.width - 1;
}

class Program : public ProgramRun {};

TEST_F(Program, FirstProjectIsWrittenAsABfileAndReadBack) {
  key(' ');  // the disclaimer
  new_project("P.BFL");
  expect_shown("Project header");
  key_header();
  write_bfile();
  // File - Open BFILE: the open project is offered for saving first; leave without.
  menu('F', 'O');
  expect_shown("Write it as a BFILE first?");
  key(kit::K_TAB);
  key(kit::K_ENTER);
  key(kit::K_ENTER);  // the file name P.BFL is still there: read it
  key(kit::K_ENTER);  // Done
  // Project - Header shows what was read, trailing blanks included.
  menu('P', 'H');
  term->push_check([&] {
    EXPECT_EQ(std::string(nwprjfrm.prj_title), pad("TEST NETWORK", 70));
    EXPECT_EQ(std::string(nwprjfrm.sub_agency), pad("NATIONAL GEODETIC SURVEY", 42));
    EXPECT_EQ(std::string(nwprjfrm.cop_name), pad("J SMITH", 18));
    EXPECT_EQ(std::string(nwprjfrm.datum_name), "WORLD GEODETIC SYS.-84   ");
    EXPECT_STREQ(nwprjfrm.job_code, "GV");
    EXPECT_STREQ(century, "19");
    EXPECT_TRUE(shows("TEST NETWORK")) << screen();
    EXPECT_TRUE(shows("NATIONAL GEODETIC SURVEY")) << screen();
  });
  key(kit::K_ESC);
  menu('F', 'Q');  // nothing unsaved: no question

  EXPECT_EQ(run(), 1);
  const std::string bytes = kit_testing::read_whole(dir.file("P.BFL"));
  ASSERT_EQ(bytes.size(), 4 * 82 + 12u) << bytes;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes.substr(82 * i + 80, 2), "\r\n");
  expect_columns(bytes.substr(0, 80), {{1, 6, "000010"},
                                       {7, 1, "*"},
                                       {8, 2, "GV"},
                                       {10, 1, "*"},
                                       {11, 8, "GEOMVECT"},
                                       {19, 6, "NGS   "},
                                       {25, 42, pad("NATIONAL GEODETIC SURVEY", 42)},
                                       {67, 6, "      "},
                                       {73, 8, "19951115"}});
  expect_columns(bytes.substr(82, 80), {{1, 10, "000020*10*"}, {11, 70, pad("TEST NETWORK", 70)}});
  expect_columns(bytes.substr(164, 80), {{1, 10, "000030*12*"},
                                         {11, 6, "951101"},
                                         {17, 6, "951130"},
                                         {23, 3, "JRS"},
                                         {26, 18, pad("J SMITH", 18)},
                                         {44, 32, pad("", 32)},
                                         {76, 1, "G"},
                                         {77, 2, "MD"},
                                         {79, 2, "B1"}});
  expect_columns(bytes.substr(246, 80), {{1, 10, "000040*13*"},
                                         {11, 25, "WORLD GEODETIC SYS.-84   "},
                                         {36, 16, "WGS-84          "},
                                         {52, 20, "6378137000335281067 "},
                                         {72, 9, pad("", 9)}});
  EXPECT_EQ(bytes.substr(328), "000050*GV*\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir.file("temp"))) << "the working file stays";
  EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u);
}

TEST_F(Program, TheDisclaimerHasItsTitleAndPromptAndAnyKeyPassesIt) {
  term->push_check([&] {
    EXPECT_NE(term->line(1).find("MERIDO version 1.0, November 1995"), std::string::npos)
        << term->line(1);
    EXPECT_EQ(term->line(24).substr(0, 26), "Press any key to continue ");
    EXPECT_TRUE(shows("DISCLAIMER"));
  });
  key(kit::K_ESC);
  term->push_check([&] { EXPECT_FALSE(shows("DISCLAIMER")) << screen(); });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

TEST_F(Program, LeavingWithUnsavedChangesAsksAndCanWriteTheBfile) {
  key(' ');
  new_project("Q.BFL");
  key_header();
  menu('F', 'Q');
  expect_shown("Write it as a BFILE first?");
  key(kit::K_ENTER);  // Write BFILE
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(kit_testing::read_whole(dir.file("Q.BFL")).substr(4 * 82), "000050*GV*\r\n");
}

TEST_F(Program, LeavingWithoutWritingWritesNothing) {
  key(' ');
  new_project("Q.BFL");
  key_header();
  quit_without_writing();
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("Q.BFL")));
  EXPECT_EQ(kit_testing::read_whole(dir.file("temp")).size(), 320u);
}

TEST_F(Program, ABfileThatCannotBeWrittenIsSaidAndTheChangesStayUnsaved) {
  for (const std::string name : {"", "nosuch/P.BFL"}) {
    SCOPED_TRACE(name);
    fresh_terminal();
    const std::string said = name.empty() ? "No file name given for the BFILE"
                                          : "Cannot write nosuch/P.BFL: No such file or directory";
    key(' ');
    new_project(name);
    key_header();
    write_bfile();
    expect_shown(said);
    term->push_check([&] { EXPECT_TRUE(shows("Write BFILE")) << "the form stays up"; });
    key(kit::K_ESC);
    key(kit::K_ESC);
    menu('F', 'Q');
    expect_shown("Write it as a BFILE first?");  // save_trigger is still set
    key(kit::K_TAB);
    key(kit::K_ENTER);
    EXPECT_EQ(run(), 1);
  }
}

TEST_F(Program, MissingChoiceListsOrLibraryEndTheProgramAfterTheDisclaimer) {
  for (const char* missing : {"clist.txt", "merido.vvd"}) {
    SCOPED_TRACE(missing);
    kit_testing::ScratchDir other;
    for (const char* name : {"help.txt", "clist.txt", "merido.vvd"})
      if (std::strcmp(name, missing) != 0)
        std::filesystem::copy_file(dir.path() / name, other.path() / name);
    fresh_terminal();
    expect_shown("DISCLAIMER");
    key(' ');
    expect_shown(missing);  // the kit's notice, until a key
    key(kit::K_ENTER);
    EXPECT_EQ(run(other.path()), 1);
    EXPECT_NE(errors.find(missing), std::string::npos) << errors;
    EXPECT_NE(errors.find("the program ends"), std::string::npos) << errors;
  }
}

TEST_F(Program, MissingHelpDoesNotStopIt) {
  std::filesystem::remove(dir.file("help.txt"));
  key(' ');
  expect_shown("help.txt");  // the kit's notice that it cannot be read
  key(kit::K_ENTER);
  expect_shown("File");
  term->push_check([&] { EXPECT_TRUE(shows("Occupation")) << screen(); });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(errors.find("the program ends"), std::string::npos) << errors;
}

TEST_F(Program, WorkingFileThatCannotBeCreatedEndsAtOnce) {
  std::filesystem::create_directory(dir.file("temp"));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(errors.find("The working file temp cannot be created"), std::string::npos) << errors;
}

TEST_F(Program, WorkingFileThatCannotBeMadeAgainEndsTheProgram) {
  key(' ');
  new_project("P.BFL");
  key_header();
  term->push_check([&] {
    std::filesystem::remove(dir.file("temp"));
    std::filesystem::create_directory(dir.file("temp"));
  });
  menu('F', 'N');  // a new project empties the working file: it cannot be made again
  key(kit::K_TAB);
  key(kit::K_ENTER);  // leave without writing
  key(kit::K_F10);    // the new project starts
  expect_shown("The working file temp cannot be created");
  key(' ');
  EXPECT_EXIT(run_program(dir.path()), testing::ExitedWithCode(1),
              "merido: The working file temp cannot be created: Is a directory");
}

TEST_F(Program, PrintingWithoutASpoolerIsSaid) {
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path ? old_path : "";
  ::setenv("PATH", dir.path().c_str(), 1);  // no lp there
  key(' ');
  menu('F', 'P');
  expect_shown("Cannot start the print spooler lp");
  key(' ');
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  ::setenv("PATH", saved.c_str(), 1);
}

TEST_F(Program, PrintingSendsTheWorkingFileToTheSpooler) {
  kit_testing::ScratchDir bin;
  kit_testing::write_whole(bin.file("lp"), "#!/bin/sh\n/bin/cat > '" + dir.file("printed") + "'\n");
  ::chmod(bin.file("lp").c_str(), 0755);
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path ? old_path : "";
  ::setenv("PATH", bin.path().c_str(), 1);
  key(' ');
  new_project("P.BFL");
  key_header();
  menu('F', 'P');
  confirm("BFILE has been sent to the printer.  Press any key to continue. (4 lines)");
  quit_without_writing();
  EXPECT_EQ(run(), 1);
  ::setenv("PATH", saved.c_str(), 1);
  const std::string printed = kit_testing::read_whole(dir.file("printed"));
  const std::string work = kit_testing::read_whole(dir.file("temp"));
  ASSERT_EQ(printed.size(), 4 * 82u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(printed.substr(82 * i, 82), work.substr(80 * i, 80) + "\r\n");
}

TEST_F(Program, LeavingTheHeaderByEscChecksNoDatumAndLeavesNoMessageBehind) {
  key(' ');
  menu('P', 'H');
  tab_to("nwprjfrm", "datum_name");  // the datum, which is empty
  type("NAD");
  key(kit::K_ESC);  // leave the form: nothing is checked or copied
  expect_shown("What was changed here has not been saved.");
  key(kit::K_ALT('L'));  // Leave without saving
  menu('F', 'W');
  term->push_check([&] {
    EXPECT_TRUE(shows("Write BFILE")) << screen();
    EXPECT_FALSE(shows("is an invalid value")) << screen();
  });
  key(kit::K_ESC);
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_STREQ(nwprjfrm.datum_name, "");
}

// A script that stops in a form with changes: each Esc past its end asks the leave question
// and the question's Esc goes back, for ever. The kit closes everything once the input has
// ended, and the run fails with where the script ran out.
TEST_F(Program, AScriptThatRunsShortFailsWithWhereItRanOut) {
  key(' ');
  menu('P', 'H');
  type("1995");
  EXPECT_NONFATAL_FAILURE(run(),
                          "the program read past its last key: the key script ran out at "
                          "key 8 in form nwprjfrm");
}

// A name typed over the one a field already shows replaces it whole: no tail of the longer
// name is left behind to make another name.
TEST_F(Program, ANameTypedOverALongerOneReplacesIt) {
  key(' ');
  menu('F', 'O');
  type("LONGNAMETEST.BFL");
  key(kit::K_ENTER);  // read: not found, and the cursor stays on the name
  expect_shown("LONGNAMETEST.BFL not found.");
  type("AB.BFL");
  key(kit::K_ENTER);
  term->push_check([&] {
    EXPECT_TRUE(shows("AB.BFL not found.")) << screen();
    EXPECT_FALSE(shows("AB.BFLAMETEST.BFL")) << screen();
  });
  key(kit::K_ESC);
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(std::string(retrvfrm.in_file).substr(0, 6), "AB.BFL");
  EXPECT_EQ(std::string(retrvfrm.in_file).find("TEST"), std::string::npos);
}

TEST_F(Program, StartingEmptiesAnOldWorkingFile) {
  kit_testing::write_whole(dir.file("temp"), std::string(800, 'x'));
  key(' ');
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(kit_testing::read_whole(dir.file("temp")), "");
}

}  // namespace

namespace {

class CtrlC : public ProgramRun {};

// Ctrl-C does what File Quit does, from a menu and from inside a form: with changes not
// written it asks first, and leaving without writing ends the program. A form holding
// values not saved is left first, with its own question.
TEST_F(CtrlC, AsksTheQuitQuestionFromAFormOrAMenuAndThenEnds) {
  for (bool in_form : {false, true}) {
    SCOPED_TRACE(in_form ? "in the header form" : "in the menu");
    fresh_terminal();
    key(' ');
    new_project("Q.BFL");
    key_header();
    if (in_form) {
      menu('P', 'H');
      type("1");  // a date created typed over: a change not saved
    }
    key(kit::K_CTRL_C);
    if (in_form) {
      expect_shown("What was changed here has not been saved.");
      key(kit::K_ALT('L'));  // Leave without saving: on to the quit
    }
    expect_shown("Write it as a BFILE first?");
    key(kit::K_TAB);
    key(kit::K_ENTER);  // Leave without writing: everything closes
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Q.BFL")));
  }
}

// Values keyed into a form and not saved are not lost to Ctrl-C: the form's question comes
// first, Save saves them before the quit goes on, and Back keeps the program running in the
// form with them. So also before anything has been saved, when the quit asks nothing more.
TEST_F(CtrlC, SavesOrKeepsTheValuesOfTheFormItIsPressedIn) {
  key(' ');
  new_project("Q.BFL");
  key_header();
  menu('R', 'E');
  for (const char* value : {"070", "TRM", "TRIMBLE"}) {
    type(value);
    key(kit::K_TAB);
  }
  key(kit::K_CTRL_C);
  expect_shown("What was changed here has not been saved.");
  key(kit::K_ALT('B'));  // Back: still in the receiver form, its values kept
  term->push_check([&] {
    EXPECT_TRUE(shows("TRIMBLE")) << screen();
    EXPECT_FALSE(shows("Write it as a BFILE first?")) << screen();
  });
  key(kit::K_CTRL_C);
  expect_shown("What was changed here has not been saved.");
  key(kit::K_ALT('S'));  // Save, then the quit goes on
  key(' ');              // the save's confirmation taken down
  expect_shown("Write it as a BFILE first?");
  key(kit::K_ENTER);  // Write BFILE
  EXPECT_EQ(run(), 1);
  const std::string bfile = kit_testing::read_whole(dir.file("Q.BFL"));
  EXPECT_NE(bfile.find("*70*070"), std::string::npos) << bfile;

  fresh_terminal();  // nothing saved yet: Ctrl-C used to end the program at once
  key(' ');
  menu('P', 'H');
  type("19951115");
  key(kit::K_CTRL_C);
  expect_shown("What was changed here has not been saved.");
  key(kit::K_ESC);  // Esc on the question is Back
  term->push_check([&] { EXPECT_TRUE(shows("19951115")) << screen(); });
  key(kit::K_ESC);
  key(kit::K_ALT('L'));
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

TEST_F(CtrlC, WithNothingUnsavedEndsAtOnceAndWritesTheBfileWhenAsked) {
  key(' ');
  key(kit::K_CTRL_C);
  EXPECT_EQ(run(), 1);

  fresh_terminal();
  key(' ');
  new_project("Q.BFL");
  key_header();
  key(kit::K_CTRL_C);
  key(kit::K_ENTER);  // Write BFILE
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(kit_testing::read_whole(dir.file("Q.BFL")).substr(4 * 82), "000050*GV*\r\n");
}

}  // namespace
