// pb_save and retrv_instr over working files of every shape the receivers meet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/form_proc.hpp"
#include "kit/note_line.hpp"
#include "kit/valmsg.hpp"
#include "records/record_layouts.hpp"
#include "set_member.hpp"
#include "working_file_fixture.hpp"

namespace {

// A receiver record as the form writes it: number, equipment code, "1000", "MM", maker,
// name, model and serial number in their columns.
Record receiver(const std::string& jsin, const std::string& name) {
  // The parts are simply joined, so jsin must fill its three columns ("67 " and not "67") or
  // everything after it shifts left. The name comes last and the rest of the record is blank,
  // which matches a receiver keyed without model and serial number.
  return rec("70", jsin + "TRM1000MMTRIMBLE NAVIGATION" + name);
}

// Neighbours for the receivers in the working file. Their codes decide where a new receiver goes,
// and pb_save must leave their text as it is.
const Record GROUP_25 = rec("25", "0012106160A0001ABC067");
const Record GROUP_26 = rec("26", "SUNNY");
const Record START_27 = rec("27", "00129603011200");
const Record END_27 = rec("27", "00129603011300");
const Record STATION_80 = rec("80", "0012STATION TWELVE");
const Record FIX_90 = rec("90", "0012NGS");

class ReceiverTest : public WorkingFileTest {
 protected:
  // Fills instrfrm, the form data that pb_save writes from. Model and serial number are emptied as
  // well, so that nothing from an earlier case gets into the record and it equals the one
  // receiver() builds.
  void key_receiver(const std::string& jsin, const std::string& name) {
    set(instrfrm.jsin, jsin);
    set(instrfrm.equip_code, "TRM");
    set(instrfrm.ins_man, "TRIMBLE NAVIGATION");
    set(instrfrm.ins_name, name);
    set(instrfrm.ins_model, "");
    set(instrfrm.isn, "");
  }
};

struct PlaceCase {
  const char* what;
  std::vector<Record> before;
  std::vector<Record> after;  // with the new receiver "069"
};

// The cases go down the fallbacks in turn: behind the last *70*, else behind the last *27*, else
// behind the *13*, and without any of these in front of the station records. The order of the
// records in the file matters here, not the value of the receiver number.
TEST_F(ReceiverTest, ANewReceiverGoesAfterTheLastReceiverOccupationOrDatumRecord) {
  const Record added = receiver("069", "4000SSI");
  const std::vector<PlaceCase> cases = {
      {"after the last *70*, before the *80* and *90*",
       project_records() + std::vector{GROUP_25, START_27, END_27, receiver("067", "A"),
                                       receiver("068", "B"), STATION_80, FIX_90},
       project_records() + std::vector{GROUP_25, START_27, END_27, receiver("067", "A"),
                                       receiver("068", "B"), added, STATION_80, FIX_90}},
      {"at the end of a file that ends with receivers",
       project_records() + std::vector{GROUP_25, START_27, END_27, receiver("067", "A")},
       project_records() + std::vector{GROUP_25, START_27, END_27, receiver("067", "A"), added}},
      {"after the last *27* when there is no receiver",
       project_records() + std::vector{GROUP_25, GROUP_26, START_27, END_27, GROUP_25, START_27,
                                       END_27, STATION_80, FIX_90},
       project_records() + std::vector{GROUP_25, GROUP_26, START_27, END_27, GROUP_25, START_27,
                                       END_27, added, STATION_80, FIX_90}},
      {"after the *13* when there is neither", project_records(),
       project_records() + std::vector{added}},
      // A header whose job code is "70" is no receiver: in a file without a datum record the
      // receiver still goes in front of the stations, not behind the header.
      {"the header is no receiver",
       std::vector{header("70"), rec("10", "TEST"), rec("12", "950101"), STATION_80},
       std::vector{header("70"), rec("10", "TEST"), rec("12", "950101"), added, STATION_80}},
      // No header yet: in front of the station records; the walk back stops at the first
      // record of the file.
      {"no header, station records only", std::vector{STATION_80, FIX_90},
       std::vector{added, STATION_80, FIX_90}},
      {"an empty file", {}, std::vector{added}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(c.before);
    // The trigger and the navigation request are put back before each case, so that the values
    // checked after pb_save come from this call and not from the one before.
    save_trigger = 0;
    kit::sfm_nextitem(0, form);
    key_receiver("069", "4000SSI");
    EXPECT_EQ(pb_save(form), 1);
    // The whole file is compared, which shows both the place of the new record and that those
    // around it were neither changed nor lost.
    EXPECT_EQ(file_records(), texts(c.after));
    EXPECT_EQ(save_trigger, 1);
    EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
    EXPECT_EQ(error_text(), "");
  }
}

// The number 067 occurs twice with 068 between, so stopping at the first match would leave "C" in
// place. The record count stays the same: a known number is replaced and never added again.
TEST_F(ReceiverTest, AReceiverOfAKnownNumberIsRewrittenInEveryRecordOfThatNumber) {
  const std::vector<Record> others = project_records() + std::vector{GROUP_25, START_27, END_27};
  write_file(others + std::vector{receiver("067", "A"), receiver("068", "B"), receiver("067", "C"),
                                  STATION_80});
  key_receiver("067", "4000SST");
  EXPECT_EQ(pb_save(form), 1);
  const Record replaced = receiver("067", "4000SST");
  EXPECT_EQ(file_records(),
            texts(others + std::vector{replaced, receiver("068", "B"), replaced, STATION_80}));
}

// The form holds "67" but the record holds "67 " in its three columns. The number has to be
// compared at column width; otherwise the save would miss the record and add a second one.
TEST_F(ReceiverTest, ANumberShorterThanItsColumnsReplacesTheRecordItWasWrittenAs) {
  write_file(project_records() + std::vector{receiver("67 ", "A")});
  key_receiver("67", "B");
  pb_save(form);
  EXPECT_EQ(file_records(), texts(project_records() + std::vector{receiver("67 ", "B")}));
}

TEST_F(ReceiverTest, TheSaveIsConfirmedOnTheMessageLine) {
  write_file(project_records());
  key_receiver("069", "4000SSI");
  kit::upfp(form->msg_wnp);  // on screen, and no item whose message would take the line back
  pb_save(form);
  EXPECT_EQ(kit::note_text(),
            "Instrument saved at this time, press any key to continue (receiver 069)");
}

TEST_F(ReceiverTest, ASaveThatCannotWriteSaysSoAndLeavesTheFormUp) {
  const std::vector<Record> before = project_records() + std::vector{receiver("067", "A")};
  write_file(before);
  std::fclose(tempf);
  // Reopening the working file for reading alone lets pb_save still find the receivers while its
  // writes fail. The file was closed first, so the records set up above are on disk.
  tempf = std::fopen(dir.file("temp").c_str(), "rb");
  ASSERT_NE(tempf, nullptr);
  kit::upfp(form->msg_wnp);
  for (const char* jsin : {"067", "069"}) {  // a replacement and an insertion
    SCOPED_TRACE(jsin);
    // Cleared before each save so that an error left by the first number isn't taken for one
    // raised by the second.
    kit::_val_err = 0;
    key_receiver(jsin, "4000SSI");
    EXPECT_EQ(pb_save(form), 1);
    EXPECT_EQ(error_text(), "The receiver could not be written to the working file temp");
    // A successful save asks for NAV_QUIT. Here no request may be pending, so the form stays up
    // with what was keyed.
    EXPECT_EQ(kit::pending_nav_request(form), 0);
    EXPECT_EQ(row(24), "");
    // The trigger is 1 after a failed save as well, so it can't be used to tell whether the record
    // was written.
    EXPECT_EQ(save_trigger, 1);
    EXPECT_EQ(file_records(), texts(before));
  }
}

// One call of retrv_instr: the number asked for and the key pressed, then what must stand in the
// form and on the status line.
struct BringBackCase {
  const char* what;
  const char* key;
  bool esc;
  const char* jsin;  // INSTRFRM afterwards
  // Compared with its trailing blanks. The name field has 22 columns, so "LAST" is followed by 18
  // blanks and "OTHER" by 17; a receiver that isn't found leaves it empty.
  std::string ins_name;
  std::string ins_man;
  std::string said;  // the status line's note
};

TEST_F(ReceiverTest, RetrvInstrBringsBackTheLastRecordOfTheNumber) {
  write_file(project_records() + std::vector{receiver("067", "FIRST"), receiver("068", "OTHER"),
                                             receiver("067", "LAST"), STATION_80});
  const std::string man = "TRIMBLE NAVIGATION";
  const BringBackCase cases[] = {
      {"found: the last of two", "067", false, "067", "LAST" + std::string(18, ' '), man, ""},
      // Nothing of the receiver shown before stays, to be saved under the new number.
      {"not found: a new receiver", "070", false, "070", "", "",
       "Receiver 070 is not in the project: a new receiver"},
      {"a short number finds nothing", "67", false, "67", "", "",
       "Receiver 67 is not in the project: a new receiver"},
      {"Esc: brought back all the same, then quit", "068", true, "068",
       "OTHER" + std::string(17, ' '), man, ""},
  };
  for (const BringBackCase& c : cases) {
    SCOPED_TRACE(c.what);
    kit::sfm_nextitem(0, form);
    // Empties the note, since the cases that find their receiver expect none and would otherwise
    // see the text of the case before.
    kit::note_until_key("");
    set(retrvfrm.in_file, "P.BFL");
    set(savefrm.out_file, "");
    // Puts a different receiver in the form first. Each case must replace it, including those that
    // find nothing, where name and maker have to end up empty.
    key_receiver("999", "BEFORE");
    set(rinstrfm.jsin, c.key);
    kit::_ki_last = c.esc ? kit::K_ESC : kit::K_ENTER;
    EXPECT_EQ(retrv_instr(form), 1);
    EXPECT_STREQ(instrfrm.jsin, c.jsin);
    EXPECT_EQ(std::string(instrfrm.ins_name), c.ins_name);
    EXPECT_EQ(std::string(instrfrm.ins_man), c.ins_man);
    EXPECT_EQ(kit::note_text(), c.said);
    // The output file name is taken from the retrieved file's name in every case, whether the
    // receiver is found or not and also after Esc.
    EXPECT_STREQ(savefrm.out_file, "P.BFL");
    // Esc doesn't stop the retrieval; it adds the request to quit after the fields are filled.
    EXPECT_EQ(kit::pending_nav_request(form), c.esc ? kit::NAV_QUIT : 0);
    EXPECT_EQ(error_text(), "");
  }
  EXPECT_EQ(save_trigger, 0) << "bringing back changes nothing";
}

TEST_F(ReceiverTest, RetrvInstrTakesEveryColumnButTheFixedTexts) {
  // The parts are 3, 3, 4, 2, 18, 22, 8 and 10 characters, which with the ten-column prefix fill
  // the record to column 80. No field has blanks at its edges, so an offset wrong by one column
  // shows in the text. "1000" and "MM" have no field in the form and must not spill into the
  // equipment code or the maker.
  write_file(project_records() + std::vector{rec("70",
                                                 "067"
                                                 "TRM"
                                                 "1000"
                                                 "MM"
                                                 "TRIMBLE NAVIGATION"
                                                 "4000SSI GEODETIC SURV."
                                                 "MODEL 12"
                                                 "SN12345678")});
  set(rinstrfm.jsin, "067");
  retrv_instr(form);
  EXPECT_STREQ(instrfrm.equip_code, "TRM");
  EXPECT_STREQ(instrfrm.ins_man, "TRIMBLE NAVIGATION");
  EXPECT_STREQ(instrfrm.ins_name, "4000SSI GEODETIC SURV.");
  EXPECT_STREQ(instrfrm.ins_model, "MODEL 12");
  EXPECT_STREQ(instrfrm.isn, "SN12345678");
}

}  // namespace
