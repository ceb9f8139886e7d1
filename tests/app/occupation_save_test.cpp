// save_data on a form of its own, with a working file in a scratch folder: the working file
// is checked record by record against the records the occupation, its comments, its
// station and its fix toggle must give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/note_line.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/state.hpp"
#include "records/comment_line.hpp"
#include "records/datum_table.hpp"
#include "records/day_of_year.hpp"
#include "records/record_layouts.hpp"
#include "sample_records.hpp"
#include "set_member.hpp"
#include "workfile/working_file.hpp"

namespace {

using Records = std::vector<std::string>;

Records operator+(Records a, const Records& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Records one(const Record& r) { return {std::string(r.text())}; }

// An occupation as the form holds it; the station's values follow from its SSN unless a
// name is given.
struct Occ {
  std::string ssn, date, start, end;
  Records comments = {};
  std::string name = {};
};

B_FILE form_of(const Occ& o) {
  B_FILE b{};
  set(b.ssn, o.ssn);
  set(b.uid, "U" + o.ssn.substr(1));
  set(b.stat_name, o.name.empty() ? "STATION " + o.ssn : o.name);
  set(b.lat, "38 59 12.34");
  set(b.lat_code, "N");
  set(b.longitude, "076 51 23.45");
  set(b.long_code, "W");
  set(b.elev, "123.45");
  set(b.date, o.date);
  set(b.start_utc, o.start);
  set(b.end_utc, o.end);
  set(b.session, "A");
  set(b.jsin, "067");
  set(b.attn_hght, "1.524");
  set(b.obs_init, "JRS");
  b.weather = 1;
  for (std::size_t i = 0; i < o.comments.size(); ++i) set(b.comments[i].comments, o.comments[i]);
  return b;
}

using sample_records::sample_weather;

// The group the occupation must have in the file: "*25*", one "*26*" per comment, both
// "*27*".
Records group(const Occ& o) {
  B_FILE b = form_of(o);
  Records g = one(occupation_record(b, JulianDate(b.date, "19")));
  for (std::size_t i = 0; i < o.comments.size(); ++i) {
    pad_comment(b.comments[i]);
    g = g + one(comment_record(b.comments[i]));
  }
  return g + one(start_record(b, sample_weather())) + one(end_record(b, sample_weather()));
}
Records station(const Occ& o) { return one(station_record(form_of(o))); }

INSTRFRM receiver_form(const std::string& jsin) {
  INSTRFRM r{};
  set(r.jsin, jsin);
  set(r.ins_man, "TRIMBLE");
  return r;
}
const Records RECEIVERS = one(receiver_record(receiver_form("066"))) +
                          one(receiver_record(receiver_form("067")));

// Two stations with an occupation each, and the occupations of a new and of the first.
const Occ A{"0010", "960301", "0800", "1000", {"OLD A"}};
const Occ B{"0020", "960302", "0900", "1100"};
const Occ NEW{"0030", "960315", "1400", "1815", {"NEW ONE", "NEW TWO"}};
const Occ A_AGAIN{"0010", "960316", "1400", "1815", {"AGAIN"}, "RENAMED STATION"};

class OccupationSaveTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    reset_program_state();
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    set(nwprjfrm.date_created, "19951115");
    set(nwprjfrm.prj_title, "TEST NETWORK");
    set(nwprjfrm.sub_ag_abb, "NGS");
    set(century, "19");
    weathrfm = sample_weather();
    kit::_ki_last = kit::K_ENTER;
  }
  void TearDown() override {
    kit::fm_free(form);
    reset_program_state();
    kit::_val_err = 0;
    kit::_ki_last = kit::K_NONE;
    ScriptKit::TearDown();
  }

  // The header record, "*10*", "*12*" and "*13*" of a project with this job code.
  Records header(const std::string& job_code = "GV") {
    set(nwprjfrm.job_code, job_code);
    return one(header_record(nwprjfrm)) + one(title_record(nwprjfrm)) +
           one(project_record(nwprjfrm)) + one(datum_record(datum[0]));
  }
  Records fix(const Occ& o) { return one(fix_record(form_of(o), nwprjfrm)); }

  void make_file(const Records& records) {
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), tempf), bytes.size());
    ASSERT_EQ(std::fflush(tempf), 0);
  }
  Records file() const {
    const std::string bytes = kit_testing::read_whole(dir.file("temp"));
    Records records;
    for (std::size_t at = 0; at < bytes.size(); at += REC_LEN)
      records.push_back(bytes.substr(at, REC_LEN));
    return records;
  }
  // The keys a retrieval of the occupation leaves behind.
  void retrieved(const Occ& o) {
    set(old_date, o.date);
    set(old_start_utc, o.start);
    rec_exists = 0;
  }
  // Saves the occupation from the form; the save must succeed.
  void save(const Occ& o, bool fixed = false) {
    b_file = form_of(o);
    b_file.fix_toggle = fixed ? 1 : 0;
    kit::_val_err = 0;
    EXPECT_EQ(save_data(form), 1);
    EXPECT_EQ(error_text(), "");
  }
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }

  kit_testing::ScratchDir dir;
  kit::Form* form = nullptr;
};

TEST_F(OccupationSaveTest, AnswerYLeavesTheFormAndSavesNothing) {
  for (int answer : {'y', 'Y'}) {
    make_file(header() + group(A) + station(A));
    kit::sfm_nextitem(0, form);
    kit::_ki_last = answer;
    b_file = form_of(NEW);
    EXPECT_EQ(save_data(form), 1);
    EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
    EXPECT_EQ(file(), header() + group(A) + station(A));
    EXPECT_EQ(save_trigger, 0);
    EXPECT_STREQ(old_date, "");
  }
}

TEST_F(OccupationSaveTest, ANewOccupationGoesBeforeTheReceiversAndANewStationAfterTheLast) {
  make_file(header() + group(A) + group(B) + RECEIVERS + station(A) + station(B) + fix(A));
  form->msg_wnp->up();
  save(NEW);
  EXPECT_EQ(file(), header() + group(A) + group(B) + group(NEW) + RECEIVERS + station(A) +
                        station(B) + station(NEW) + fix(A));
  EXPECT_EQ(save_trigger, 1);
  // The confirmation, with what was saved, stands on the last row from the next key wait.
  EXPECT_EQ(kit::note_text(), "Information saved at this time, press any key to continue (SSN " +
                                  std::string(b_file.ssn, 4) + " " + b_file.session + ", " +
                                  std::string(b_file.date, 6) + ")");
  EXPECT_EQ(kit::pending_nav_request(form), 0) << "the form stays up";
}

// The station record is added only when the file holds none for the SSN, and rewritten with
// the form's values when it does, whatever rec_exists says; the header record is no record
// of its job code.
TEST_F(OccupationSaveTest, ANewOccupationKeepsOneStationRecordPerStation) {
  struct Case {
    const char* what;
    std::string job_code;
    Records before;
    Occ occupation;
    int rec_exists;
    Records after;
  };
  const Case cases[] = {
      {"known station, rec_exists 0", "GV", header() + group(A) + RECEIVERS + station(A), A_AGAIN,
       0, header() + group(A) + group(A_AGAIN) + RECEIVERS + station(A_AGAIN)},
      {"known station, rec_exists 1", "GV", header() + group(A) + RECEIVERS + station(A), A_AGAIN,
       1, header() + group(A) + group(A_AGAIN) + RECEIVERS + station(A_AGAIN)},
      {"station record missing, rec_exists 1", "GV", header() + group(A) + group(B) + station(B),
       A_AGAIN, 1, header() + group(A) + group(B) + group(A_AGAIN) + station(B) + station(A_AGAIN)},
      {"header records only", "GV", header(), NEW, 0, header() + group(NEW) + station(NEW)},
      {"header records only, rec_exists 1", "GV", header(), NEW, 1,
       header() + group(NEW) + station(NEW)},
      {"receivers, no station", "GV", header() + RECEIVERS, NEW, 0,
       header() + group(NEW) + RECEIVERS + station(NEW)},
      {"job code 80", "80", header("80"), NEW, 0, header("80") + group(NEW) + station(NEW)},
      {"job code 70", "70", header("70") + group(A) + station(A), NEW, 0,
       header("70") + group(A) + group(NEW) + station(A) + station(NEW)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    make_file(c.before);
    set(nwprjfrm.job_code, c.job_code);
    std::memset(old_date, 0, sizeof old_date);
    std::memset(old_start_utc, 0, sizeof old_start_utc);
    rec_exists = static_cast<std::int16_t>(c.rec_exists);
    save(c.occupation);
    EXPECT_EQ(file(), c.after);
  }
}

// An occupation brought back keeps its place; its comment records become exactly the lines
// in use, more, fewer or as many as it had, and the records behind move with them.
TEST_F(OccupationSaveTest, AnEditedOccupationGetsExactlyTheCommentsInUse) {
  const Records lines = {"FIRST LINE", "SECOND LINE", "THIRD LINE"};
  for (std::size_t had = 0; had <= 3; ++had) {
    for (std::size_t has = 0; has <= 3; ++has) {
      SCOPED_TRACE(testing::Message() << had << " comments before, " << has << " now");
      Occ old = A;
      old.comments = Records(lines.begin(), lines.begin() + static_cast<long>(had));
      make_file(header() + group(old) + group(B) + RECEIVERS + station(A) + station(B));
      Occ edited = old;
      edited.end = "1130";
      edited.comments.clear();
      for (std::size_t i = 0; i < has; ++i) edited.comments.push_back("NEW " + lines[i]);
      edited.name = "RENAMED STATION";
      retrieved(old);
      save(edited);
      EXPECT_EQ(file(),
                header() + group(edited) + group(B) + RECEIVERS + station(edited) + station(B));
    }
  }
}

TEST_F(OccupationSaveTest, OnlyLinesWithTextInTheirFirstTwoColumnsGiveComments) {
  struct Case {
    Records lines;
    Records in_use;
  };
  const Case cases[] = {{{"FIRST", "", "  THIRD"}, {"FIRST"}},
                        {{"", " X", "   "}, {" X"}},
                        {{"", "", ""}, {}},
                        {{"ONE", "TWO", "THREE"}, {"ONE", "TWO", "THREE"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + "|" + c.lines[1] + "|" + c.lines[2]);
    make_file(header());
    Occ o = NEW;
    o.comments = c.lines;
    save(o);
    Occ expected = NEW;
    expected.comments = c.in_use;
    EXPECT_EQ(file(), header() + group(expected) + station(expected));
    for (const COMMENT& line : b_file.comments) EXPECT_EQ(std::strlen(line.comments), 70u);
  }
}

// After a save the form goes on editing the occupation it shows: a second save, with or
// without a changed date and start time, rewrites the same group.
TEST_F(OccupationSaveTest, ASecondSaveRewritesTheOccupationJustSaved) {
  struct Case {
    const char* what;
    bool brought_back;
  };
  for (const Case& c :
       {Case{"a new occupation", false}, Case{"an occupation brought back", true}}) {
    SCOPED_TRACE(c.what);
    make_file(header() + group(A) + group(B) + station(A) + station(B));
    if (c.brought_back) retrieved(B);
    Occ moved = c.brought_back ? B : NEW;
    moved.date = "960320";
    moved.start = "0700";
    save(moved);
    EXPECT_STREQ(old_date, "960320");
    EXPECT_STREQ(old_start_utc, "0700");
    EXPECT_EQ(rec_exists, 1);
    moved.end = "2359";
    moved.comments = {"SECOND SAVE"};
    save(moved);
    const Records stations = c.brought_back ? station(A) + station(B)
                                            : station(A) + station(B) + station(NEW);
    const Records groups = c.brought_back ? group(A) + group(moved)
                                          : group(A) + group(B) + group(moved);
    EXPECT_EQ(file(), header() + groups + stations);
  }
}

// Sessions of one station and date back to back: the end time of the first is the start
// time of the second, so the end "*27*" of the first holds the key of the second.
TEST_F(OccupationSaveTest, BackToBackSessionsAreTold) {
  const Occ first{"0010", "960301", "0800", "1000", {"MORNING"}};
  const Occ second{"0010", "960301", "1000", "1200"};
  make_file(header() + group(first) + group(second) + station(first));
  retrieved(second);
  Occ edited = second;
  edited.end = "1300";
  edited.comments = {"AFTERNOON"};
  save(edited);
  EXPECT_EQ(file(), header() + group(first) + group(edited) + station(first));
}

TEST_F(OccupationSaveTest, TheFixToggleGivesOneFixRecordPerStation) {
  struct Case {
    const char* what;
    Records before;
    Records after;
  };
  const Case cases[] = {
      {"header records only", header(), header() + group(NEW) + station(NEW) + fix(NEW)},
      {"behind the last fix record", header() + group(A) + RECEIVERS + station(A) + fix(A),
       header() + group(A) + group(NEW) + RECEIVERS + station(A) + station(NEW) + fix(A) +
           fix(NEW)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    make_file(c.before);
    std::memset(old_date, 0, sizeof old_date);
    save(NEW, true);
    save(NEW, true);
    EXPECT_EQ(file(), c.after);
  }
}

// No walk goes back past the first record: a "*90*" with no "*80*" or "*90*" to follow goes
// to the end (and never behind a header whose job code is 90), and a "*27*" with no "*25*"
// before it within the file is no occupation to rewrite.
TEST_F(OccupationSaveTest, BackwardWalksStopAtTheFirstRecord) {
  struct Case {
    const char* what;
    Records before;
    Records after;
  };
  const Occ edited{A.ssn, A.date, A.start, "1111", {"EDITED"}};
  const Records a = group(A);
  const Records orphan(a.begin() + 1, a.end());  // "*26*", "*27*", "*27*"
  const Case cases[] = {
      {"no station record", header() + group(A), header() + group(edited) + fix(edited)},
      {"job code 90", header("90") + group(A), header("90") + group(edited) + fix(edited)},
      {"comments at the first record", orphan,
       orphan + group(edited) + station(edited) + fix(edited)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    make_file(c.before);
    retrieved(A);
    save(edited, true);
    EXPECT_EQ(file(), c.after);
  }
}

TEST_F(OccupationSaveTest, AFailedWriteIsSaidAndNothingClaimsSuccess) {
  make_file(header() + group(A) + station(A));
  const Records before = file();
  std::fclose(tempf);
  tempf = std::fopen(dir.file("temp").c_str(), "rb");
  ASSERT_NE(tempf, nullptr);
  form->msg_wnp->up();
  b_file = form_of(NEW);
  EXPECT_EQ(save_data(form), 1);
  EXPECT_EQ(error_text(), "The occupation could not be written to the working file temp");
  EXPECT_EQ(row(24), "");
  EXPECT_STREQ(old_date, "") << "the form has not saved the occupation it shows";
  EXPECT_EQ(save_trigger, 1);
  EXPECT_EQ(file(), before);
}

}  // namespace
