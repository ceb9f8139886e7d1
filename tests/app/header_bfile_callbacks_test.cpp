// The header and BFILE callbacks on a form of their own, with a working file in a scratch
// folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/state.hpp"
#include "sample_records.hpp"
#include "set_member.hpp"
#include "workfile/working_file.hpp"

namespace {

// Each test calls the callbacks directly on a bare form, with no menu loop running. What a
// callback decided is therefore read from its return value, the form's pending navigation request,
// the error slot and the global form structs.
class CallbackTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    // The form structs, save_trigger and the other program state are globals, so they are cleared
    // before key_header fills them and again in TearDown; otherwise one test's values would reach
    // the next.
    reset_program_state();
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    sample_records::key_header();
    set(retrvfrm.in_file, dir.file("P.BFL"));
  }
  void TearDown() override {
    kit::fm_free(form);
    reset_program_state();
    kit::_val_err = 0;
    ScriptKit::TearDown();
  }
  // Slot 20 is read only while _val_err is 20, so old text left in it does not count as an error
  // once a test has zeroed _val_err.
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }

  kit_testing::ScratchDir dir;
  kit::Form* form = nullptr;
};

TEST_F(CallbackTest, SaveHeaderWritesTheFourRecordsAndEndsTheForm) {
  // This key is queued as bait: a save that waited for a key to take its confirmation down would
  // swallow it, and the count below would be 0.
  term->push_key('z');
  EXPECT_EQ(save_header(form), 1);
  EXPECT_EQ(term->pending_keys(), 1u) << "the confirmation gives the line back at once";
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
  EXPECT_EQ(save_trigger, 1);
  EXPECT_EQ(fileopen, 1);
  EXPECT_STREQ(century, "19");
  EXPECT_STREQ(savefrm.out_file, retrvfrm.in_file);
  EXPECT_EQ(std::strlen(nwprjfrm.prj_title), 70u);
  // Four records of 80 bytes, 4 * 80 = 320.
  EXPECT_EQ(end_offset(tempf), 320);
  EXPECT_EQ(error_text(), "");
}

TEST_F(CallbackTest, TypeSurveyValReportsANameNotInTheTable) {
  set(nwprjfrm.datum_name, "WGS-84");
  // The return value is 1 for a good and a bad name alike; the verdict lies in the error and in
  // NAV_STAY.
  EXPECT_EQ(TypeSurveyVal(form), 1);
  EXPECT_EQ(error_text(), "WGS-84  is an invalid value ");
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_STAY);
  EXPECT_STREQ(nwprjfrm.datum_name, "WGS-84") << "the check does not change the name";

  kit::_val_err = 0;
  // Clears the NAV_STAY left by the refused name, so that the 0 expected below speaks for the
  // second check alone.
  kit::sfm_nextitem(0, form);
  set(nwprjfrm.datum_name, "NORTH AMERICAN DATUM-27  ");
  EXPECT_EQ(TypeSurveyVal(form), 1);
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), 0);
}

TEST_F(CallbackTest, TypeSurveyValChecksNothingWhenTheFormIsLeftByEsc) {
  set(nwprjfrm.datum_name, "WGS-84");
  kit::_ki_last = kit::K_ESC;
  EXPECT_EQ(TypeSurveyVal(form), 1);
  // _ki_last is a global that outlives the form, so Esc is taken out of it before anything else
  // reads it.
  kit::_ki_last = kit::K_NONE;
  EXPECT_EQ(kit::_val_err, 0);
  EXPECT_EQ(kit::pending_nav_request(form), 0);
}

// A name keyed as the list shows it but without its trailing blanks is the table's name:
// the check takes the table's text and fills the ellipsoid that goes with it.
TEST_F(CallbackTest, ANameWithoutItsTrailingBlanksIsTheTablesName) {
  set(nwprjfrm.datum_name, "NORTH AMERICAN DATUM-83");
  set(nwprjfrm.ellipsoid, "TYPED");
  EXPECT_EQ(TypeSurveyVal(form), 1);
  EXPECT_EQ(error_text(), "");
  EXPECT_EQ(kit::pending_nav_request(form), 0);
  EXPECT_STREQ(nwprjfrm.datum_name, "NORTH AMERICAN DATUM-83  ");
  // The typed ellipsoid is overwritten, so the two fields cannot disagree when saved.
  EXPECT_STREQ(nwprjfrm.ellipsoid, "GEOD. SYS. 80  ");
  EXPECT_EQ(save_header(form), 1);
  char record[81] = {};
  // The datum record is the fourth, at 3 * 80 = 240.
  ASSERT_EQ(read_at(tempf, 240, record), 80u);
  // Past the six leading columns, 52 characters cover the tag (4), the datum (25), the ellipsoid
  // (15), a blank and seven digits.
  EXPECT_EQ(std::string(record).substr(6, 52),
            "*13*NORTH AMERICAN DATUM-83  GEOD. SYS. 80   6378137");
}

// A datum the cursor never entered (a header read from a BFILE whose "*13*" holds another
// name) is checked by the save itself: refused with the check's message, nothing written.
TEST_F(CallbackTest, SaveHeaderRefusesADatumNotInTheTable) {
  set(nwprjfrm.datum_name, "TOKYO DATUM");
  EXPECT_EQ(save_header(form), 1);
  EXPECT_EQ(error_text(), "TOKYO DATUM  is an invalid value ");
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_STAY) << "the form stays up";
  // Still empty: the refusal comes before the first record is written, not after part of the
  // block.
  EXPECT_EQ(end_offset(tempf), 0);
  EXPECT_EQ(save_trigger, 0);
}

// The closing line carries the header record's job code, not the form's: a code keyed and
// dropped by Esc was never saved.
TEST_F(CallbackTest, TheClosingLineTakesTheJobCodeOfTheHeaderRecord) {
  set(nwprjfrm.job_code, "R");
  save_header(form);
  set(nwprjfrm.job_code, "XY");  // keyed, then left by Esc
  EXPECT_EQ(create_bfile(form), -2);
  const std::string bytes = kit_testing::read_whole(dir.file("P.BFL"));
  EXPECT_EQ(bytes.substr(0, 10), "000010*R *");
  // A full BFILE line is 80 characters and CR LF, so the fifth starts at 4 * 82 = 328. The header
  // record pads the code to two columns, "*R *", while the closing line drops the blank.
  EXPECT_EQ(bytes.substr(4 * 82), "000050*R*\r\n");
}

TEST_F(CallbackTest, TwoHeaderSavesGiveTheSameFourRecords) {
  save_header(form);
  const std::string first = kit_testing::read_whole(dir.file("temp"));
  save_header(form);
  EXPECT_EQ(kit_testing::read_whole(dir.file("temp")), first);
  EXPECT_EQ(first.size(), 320u);
}

TEST_F(CallbackTest, CreateBfileWritesClearsTheTriggerAndEndsTheForm) {
  save_header(form);
  kit::sfm_nextitem(0, form);
  // Success is -2, where a failed write returns 1.
  EXPECT_EQ(create_bfile(form), -2);
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
  EXPECT_EQ(save_trigger, 0);
  const std::string bytes = kit_testing::read_whole(dir.file("P.BFL"));
  // Four full lines and a closing line of 6 + 4 + 2 = 12 bytes make 340.
  EXPECT_EQ(bytes.size(), 4 * 82 + 12u);
  EXPECT_EQ(bytes.substr(4 * 82), "000050*GV*\r\n");
}

TEST_F(CallbackTest, CreateBfileThatFailsSaysSoAndKeepsEverything) {
  save_header(form);
  // save_header left NAV_QUIT pending; without this reset the loop could not tell that a failed
  // write asks for no navigation.
  kit::sfm_nextitem(0, form);
  kit_testing::write_whole(dir.file("P.BFL"), "the last good BFILE\r\n");
  struct Case {
    std::string out_file;
    std::string must_say;
  };
  const Case cases[] = {{"", "No file name given for the BFILE"},
                        {dir.file("nosuch/P.BFL"), "Cannot write " + dir.file("nosuch/P.BFL")}};
  for (const Case& c : cases) {
    kit::_val_err = 0;
    // The whole field is zeroed first, so no tail of the previous name can remain behind a shorter
    // or empty one.
    std::memset(savefrm.out_file, 0, sizeof savefrm.out_file);
    set(savefrm.out_file, c.out_file);
    EXPECT_EQ(create_bfile(form), 1) << "the form stays up";
    EXPECT_EQ(kit::pending_nav_request(form), 0);
    EXPECT_EQ(save_trigger, 1) << "the changes still count as unsaved";
    EXPECT_EQ(error_text().substr(0, c.must_say.size()), c.must_say);
  }
  // retrvfrm.in_file still names P.BFL, so this also shows that an empty output name does not fall
  // back to the file read in.
  EXPECT_EQ(kit_testing::read_whole(dir.file("P.BFL")), "the last good BFILE\r\n");
}

}  // namespace
