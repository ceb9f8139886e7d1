// Project - Check through the whole program on a scripted terminal: the list of findings,
// Enter on one opens its occupation filled, a fix saved there makes the finding go, and
// the list comes back at the same line; the write question before File - Write BFILE.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "keyed_fields.hpp"
#include "kit_testing/temp_file.hpp"
#include "program/state.hpp"
#include "program_run.hpp"

namespace {

class CheckList : public ProgramRun {
 protected:
  void field(const std::string& value) {
    type(value);
    key(kit::K_TAB);
  }
  // A header, and station 0001 occupied 2300-0100 (a note: across 0000 UTC) with receiver
  // 067, which has no receiver record (an error), and an antenna height of 4.990 m (a
  // warning); saved with Alt-S, the form left with Alt-Q.
  void project_with_three_findings(const std::string& height = "4.990") {
    key(' ');
    new_project("P.BFL");
    key_header();
    menu('O', 'E');
    field("0001");
    field("A");
    field("951106");
    key(kit::K_F10);
    key_fields("b_file", keyed_fields::occupation_across_midnight(height));
    key(kit::K_ALT('S'));
    key(' ');  // the confirmation taken down
    key(kit::K_ALT('Q'));
  }
};

TEST_F(CheckList, EnterOpensTheOccupationAFixMakesItsFindingGoAndTheListComesBack) {
  project_with_three_findings();
  menu('P', 'C');
  expect_shown("1 error, 1 warning, 1 note");
  term->push_check([&] {
    const std::string text = screen();
    const auto error = text.find("E 0001 A 951106 receiver 067 has no receiver record");
    const auto warning = text.find("W 0001 A 951106 antenna height at the start 4.990 m");
    const auto note = text.find("N 0001 A 951106 ends 0100 before it starts 2300");
    ASSERT_NE(error, std::string::npos) << text;
    ASSERT_NE(warning, std::string::npos) << text;
    ASSERT_NE(note, std::string::npos) << text;
    EXPECT_LT(error, warning);
    EXPECT_LT(warning, note);
  });
  key(kit::K_DOWN);
  key(kit::K_ENTER);  // the warning: its occupation, filled
  expect_shown("Station occupation");
  expect_shown("Antenna height (m)      4.990");
  expect_shown("Start UTC (HHMM)          2300");
  key_fields("b_file", {{"attn_hght", "1.524"}});
  key(kit::K_ALT('S'));
  key(' ');  // the confirmation taken down
  key(kit::K_ALT('Q'));
  expect_shown("1 error, 0 warnings, 1 note");
  term->push_check([&] { EXPECT_FALSE(shows("4.990")) << screen(); });
  key(kit::K_ENTER);  // the same place: now the note's line
  expect_shown("Station occupation");
  expect_shown("End UTC (HHMM)          0100");
  key(kit::K_ESC);
  expect_shown("1 error, 0 warnings, 1 note");
  key(kit::K_ESC);
  key(kit::K_ESC);
  quit_without_writing();
  EXPECT_EQ(run(), 1);
}

// A receiver's finding opens the receiver form through the receiver retrieval, a header's
// the header form; leaving them brings the list back.
TEST_F(CheckList, EnterOpensTheReceiverAndTheHeaderTheirFindingsName) {
  key(' ');
  new_project("P.BFL");
  key_header();
  menu('R', 'E');
  key_fields("instrfrm", {{"jsin", "070"}, {"equip_code", "TRM"}, {"ins_man", "TRIMBLE"}});
  key(kit::K_ALT('S'));
  key(' ');  // the confirmation taken down
  menu('P', 'C');
  expect_shown("W R 070         receiver 070 is used by no occupation");
  key(kit::K_ENTER);
  expect_shown(" Receiver ");
  expect_shown("TRIMBLE");
  term->push_check([&] { EXPECT_STREQ(instrfrm.jsin, "070"); });
  key(kit::K_ESC);
  expect_shown("0 errors, 1 warning, 0 notes");
  key(kit::K_ESC);
  key(kit::K_ESC);
  quit_without_writing();
  EXPECT_EQ(run(), 1);
}

TEST_F(CheckList, EnterOnAHeaderFindingOpensTheHeaderForm) {
  key(' ');
  new_project("P.BFL");
  // The start and end dates keyed the wrong way round.
  key_fields("nwprjfrm",
             keyed_fields::with(keyed_fields::with(keyed_fields::header(), "st_date", "951130"),
                                "end_date", "951101"));
  tab_to("nwprjfrm", "datum_name", tab_stops::after("nwprjfrm", "orcl_survey"));
  for (int k : {kit::K_F2, kit::K_DOWN, kit::K_DOWN, kit::K_DOWN, kit::K_ENTER, kit::K_ENTER})
    key(k);
  key(' ');  // the confirmation taken down
  menu('P', 'C');
  expect_shown("E               the project starts 951130, after its end 951101");
  key(kit::K_ENTER);
  expect_shown(" Project header ");
  expect_shown("TEST NETWORK");
  key(kit::K_ESC);
  expect_shown("1 error, 0 warnings, 0 notes");
  key(kit::K_ESC);
  key(kit::K_ESC);
  quit_without_writing();
  EXPECT_EQ(run(), 1);
}

TEST_F(CheckList, AProjectWithoutFindingsSaysSoInOneLine) {
  key(' ');
  new_project("P.BFL");
  key_header();
  menu('P', 'C');
  expect_shown("No findings: the project check found nothing that looks wrong.");
  key(kit::K_ESC);
  key(kit::K_ESC);
  quit_without_writing();
  EXPECT_EQ(run(), 1);
}

// The write question: Esc is Back and writes nothing; Check shows the list; Write anyway
// writes what the working file holds, as a write without the question does.
TEST_F(CheckList, ErrorsAskBeforeWritingAndWriteAnywayWritesTheSameBytes) {
  project_with_three_findings();
  menu('F', 'W');
  key(kit::K_TAB);
  key(kit::K_ENTER);  // Write BFILE
  expect_shown("1 error found");
  key(kit::K_ESC);  // Back
  term->push_check([&] {
    EXPECT_FALSE(std::filesystem::exists(dir.file("P.BFL")));
    EXPECT_TRUE(shows("Write BFILE")) << screen();
  });
  key(kit::K_ENTER);
  expect_shown("1 error found");
  key(kit::K_ALT('C'));  // Check: the list
  expect_shown("E 0001 A 951106 receiver 067");
  key(kit::K_ESC);
  term->push_check([&] { EXPECT_FALSE(std::filesystem::exists(dir.file("P.BFL"))); });
  key(kit::K_ENTER);
  expect_shown("1 error found");
  key(kit::K_ALT('W'));  // Write anyway
  expect_shown("bfile has been created at this time: P.BFL, 9 lines, 1 error, 1 warning, 1 note");
  term->push_check([&] {
    const std::string temp = kit_testing::read_whole(dir.file("temp"));
    const std::string bfile = kit_testing::read_whole(dir.file("P.BFL"));
    ASSERT_EQ(temp.size(), 8u * 80);
    ASSERT_EQ(bfile.size(), 8u * 82 + 12);
    for (int i = 0; i < 8; ++i) {
      char number[8];
      std::snprintf(number, sizeof number, "%06d", (i + 1) * 10);
      EXPECT_EQ(bfile.substr(i * 82, 82), number + temp.substr(i * 80 + 6, 74) + "\r\n");
    }
    EXPECT_EQ(bfile.substr(8 * 82), "000090*GV*\r\n");
  });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

TEST_F(CheckList, WarningsOnlyWriteAtOnceAndTheConfirmationCountsThem) {
  project_with_three_findings();
  menu('R', 'E');
  field("067");
  key(kit::K_ALT('S'));  // the receiver: the error goes
  key(' ');              // the confirmation taken down
  menu('F', 'W');
  key(kit::K_TAB);
  key(kit::K_ENTER);
  expect_shown("bfile has been created at this time: P.BFL, 10 lines, 1 warning, 1 note");
  term->push_check([&] { EXPECT_TRUE(std::filesystem::exists(dir.file("P.BFL"))); });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
}

}  // namespace
