// retrv_data: an occupation brought back into b_file and weathrfm, or a new occupation of
// the keyed station prepared, over working files written by the record layouts.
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
#include "records/record_tables.hpp"
#include "set_member.hpp"
#include "working_file_fixture.hpp"

namespace {

// An occupation whose values tell it apart: its uid, antenna height and readings are made
// from its start and end times, its comment lines say whose they are.
struct Occupation {
  // The order matters, since all five are strings and a swap would compile: the date comes before
  // the session here, while retrieve() takes the session before the date.
  std::string ssn, date, session, start, end;
  int comments = 0;
  std::string end_height = "";  // empty: the start height stands for both
};

std::string comment_text(const Occupation& o, int line) {
  return "COMMENT " + std::to_string(line + 1) + " OF " + o.start;
}

// Gives the records in file order: the *25* head, one *26* for each comment line, then the start
// and the end *27*, so 3 + comments in all. Tests below rely on this order when they erase the
// head or address a record by its number. The antenna height takes the first three digits of the
// start time: 1200 gives "1.120", 1400 gives "1.140".
std::vector<Record> group(const Occupation& o) {
  // Zeroed, so a member that is not set below is an empty string.
  B_FILE b{};
  WEATHRFM w{};
  set(b.ssn, o.ssn);
  set(b.date, o.date);
  set(b.session, o.session);
  set(b.start_utc, o.start);
  set(b.end_utc, o.end);
  set(b.uid, o.start);
  set(b.dmi, "1");
  set(b.obs_init, "OB" + o.session);
  set(b.jsin, "067");
  set(b.cable_length, "05");
  set(b.attn_hght, "1." + o.start.substr(0, 3));
  set(b.end_hght, o.end_height);
  set(w.start_dry_bulb, o.start);
  set(w.end_dry_code, o.end);
  set(w.dry_temp_code, "C");
  set(w.start_humid, "050");
  set(w.end_humid, "060");
  set(w.b_press_code, "MB");
  set(w.st_winfo_code, "12345");
  set(w.end_winfo_code, "54321");
  std::vector<Record> records{occupation_record(b, 61)};
  for (int line = 0; line < o.comments; ++line) {
    COMMENT c{};
    // The blanks pad the line and leave no terminator in the array. The memcpy below has no bound
    // of its own, so the text must fit the field.
    std::memset(c.comments, ' ', sizeof c.comments);
    const std::string text = comment_text(o, line);
    std::memcpy(c.comments, text.data(), text.size());
    records.push_back(comment_record(c));
  }
  // Both *27* records are made from the same b and w. Changing the unit code in the end record
  // alone makes the two differ, which shows from which one weathrfm was filled.
  records.push_back(start_record(b, w));
  Record end = end_record(b, w);
  put_text(end, time_layout::dry_temp_code, "F");  // the end's unit code wins
  records.push_back(end);
  return records;
}

// Latitude and order are the same for each station made here; only the SSN and the name tell
// stations apart.
Record station(const std::string& ssn, const std::string& name) {
  B_FILE b{};
  set(b.ssn, ssn);
  set(b.stat_name, name);
  set(b.lat, "38 59 12.34");
  set(b.sta_order, "B");
  return station_record(b);
}

// With this record in the file its station comes back with fix_toggle 1, without it with 0.
Record fix(const std::string& ssn) {
  B_FILE b{};
  NWPRJFRM p{};
  set(b.ssn, ssn);
  set(p.sub_ag_abb, "NGS");
  return fix_record(b, p);
}

// text must not be longer than width: the subtraction is unsigned and would wrap to a huge count,
// on which std::string throws.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// strnlen bounds the read, so a comment that fills its array without a terminator is read
// correctly. A line that holds nothing gives "".
std::string comment_of(int line) {
  const COMMENT& c = b_file.comments[line];
  return std::string(c.comments, strnlen(c.comments, sizeof c.comments));
}

class RetrievalTest : public WorkingFileTest {
 protected:
  // Sets the key, plants marker values and runs the callback. "KEPT" shows whether weathrfm was
  // left alone. 999999, 9999 and 7 appear in no expected outcome, so a check of old_date,
  // old_start_utc or rec_exists fails unless the callback has set them.
  void retrieve(const std::string& ssn, const std::string& session, const std::string& date) {
    set(r_b_file.ssn, ssn);
    set(r_b_file.session, session);
    set(r_b_file.date, date);
    set(weathrfm.start_dry_bulb, "KEPT");
    set(weathrfm.end_dry_code, "KEPT");
    std::strcpy(old_date, "999999");
    std::strcpy(old_start_utc, "9999");
    rec_exists = 7;
    // Starts from request 0, the value pending_nav_request must still give after a retrieval
    // without Esc.
    kit::sfm_nextitem(0, form);
    EXPECT_EQ(retrv_data(form), 1);
    // Set whatever the key found, even when the file holds nothing of the station.
    EXPECT_EQ(b_file.weather, 1);
    // The callback returns 1 for an unreadable working file too, so it is the empty error text
    // that shows the read went well.
    EXPECT_EQ(error_text(), "");
  }
};

// A and B share station and date and differ in session and times, so both the session and the
// choice of the last occupation can be tested. OTHER has the date and session of A under another
// SSN: a match that skipped the SSN would bring back its 0800.
const Occupation A{"0012", "960301", "A", "1200", "1300", 2};
const Occupation B{"0012", "960301", "B", "1400", "1500", 1};
const Occupation OTHER{"0099", "960301", "A", "0800", "0900", 3};

// The antenna height at the end comes back as it was keyed: empty when the start's stands
// for both, else its own.
TEST_F(RetrievalTest, TheEndHeightComesBackAsKeyed) {
  // The start height made from 1200 is 1.120. The third value equals it and so comes back empty
  // like the first, while 1.124 differs and is kept.
  for (const std::string end_height : {"", "1.124", "1.120"}) {
    SCOPED_TRACE(end_height);
    Occupation named{"0012", "960301", "A", "1200", "1300", 0, end_height};
    write_file(project_records() + group(named) + std::vector{station("0012", "HILLTOP")});
    retrieve("0012", "A", "960301");
    EXPECT_STREQ(b_file.attn_hght, "1.120");
    EXPECT_STREQ(b_file.end_hght, end_height == "1.124" ? "1.124" : "");
  }
}

TEST_F(RetrievalTest, AnOccupationFoundByItsKeyComesBackWithItsOwnCommentsOnly) {
  for (int comments = 0; comments <= 3; ++comments) {
    SCOPED_TRACE(comments);
    Occupation named{"0012", "960301", "A", "1200", "1300", comments};
    // OTHER stands directly before the tested group and has three comments, so a search that went
    // back too far would fill the lines that must stay empty here.
    write_file(project_records() + group(OTHER) + group(named) +
               std::vector{rec("70", "067TRM"), station("0099", "OTHER"),
                           station("0012", "HILLTOP"), fix("0012")});
    set(retrvfrm.in_file, "P.BFL");
    retrieve("0012", "A", "960301");
    // The name in retrvfrm.in_file is passed on to savefrm.out_file.
    EXPECT_STREQ(savefrm.out_file, "P.BFL");
    EXPECT_STREQ(b_file.ssn, "0012");
    EXPECT_STREQ(b_file.dmi, "1");
    EXPECT_STREQ(b_file.session, "A");
    EXPECT_STREQ(b_file.uid, "1200");
    EXPECT_STREQ(b_file.obs_init, "OBA");
    EXPECT_STREQ(b_file.jsin, "067");
    EXPECT_STREQ(b_file.cable_length, "05");
    EXPECT_STREQ(b_file.date, "960301");
    EXPECT_STREQ(b_file.start_utc, "1200");
    EXPECT_STREQ(b_file.end_utc, "1300");
    EXPECT_STREQ(b_file.attn_hght, "1.120");
    EXPECT_EQ(std::string(b_file.stat_name), padded("HILLTOP", 30));
    EXPECT_STREQ(b_file.lat, "38 59 12.34");
    EXPECT_STREQ(b_file.sta_order, "B");
    EXPECT_EQ(b_file.fix_toggle, 1);
    for (int line = 0; line < 3; ++line) {
      // A comment that was in the file comes back blank-filled to 70 characters; a line without a
      // record is empty, not blank.
      EXPECT_EQ(comment_of(line), line < comments ? padded(comment_text(named, line), 70) : "");
    }
    EXPECT_STREQ(weathrfm.start_dry_bulb, "1200");
    EXPECT_STREQ(weathrfm.end_dry_code, "1300");
    // group() wrote "C" into the start record and "F" into the end record.
    EXPECT_STREQ(weathrfm.dry_temp_code, "F");
    EXPECT_STREQ(weathrfm.start_humid, "050");
    EXPECT_STREQ(weathrfm.end_humid, "060");
    EXPECT_STREQ(weathrfm.b_press_code, "MB");
    EXPECT_STREQ(weathrfm.st_winfo_code, "12345");
    EXPECT_STREQ(weathrfm.end_winfo_code, "54321");
    EXPECT_STREQ(old_date, "960301");
    EXPECT_STREQ(old_start_utc, "1200");
    EXPECT_EQ(rec_exists, 0);
    EXPECT_EQ(kit::pending_nav_request(form), 0);
  }
}

// What b_file and weathrfm hold after a retrieval, in the members that tell the states
// apart ("KEPT": weathrfm as it was before).
struct Outcome {
  const char* what;
  std::string ssn, session, date;  // the key
  // The b_ prefix keeps what b_file holds afterwards apart from the key members of the same name.
  // first_comment is given without its trailing blanks.
  std::string b_ssn, uid, b_session, b_date, start_utc, end_utc, attn_hght, first_comment;
  std::string stat_name;
  int fix_toggle;
  std::string start_dry, end_dry;
  // Empty unless the keyed occupation was found; then they hold its date and start time.
  std::string old_date, old_start;
  // 1 where values of other records of the station's occupations are carried over to a new one; 0
  // for an occupation that was found, and also where the station has none.
  int rec_exists;
};

// Uses EXPECT throughout, so one run reports each member that differs. The what member is not
// printed here; the caller puts a description in its SCOPED_TRACE.
void expect_outcome(const Outcome& o) {
  EXPECT_STREQ(b_file.ssn, o.b_ssn.c_str());
  EXPECT_STREQ(b_file.uid, o.uid.c_str());
  EXPECT_STREQ(b_file.session, o.b_session.c_str());
  EXPECT_STREQ(b_file.date, o.b_date.c_str());
  EXPECT_STREQ(b_file.start_utc, o.start_utc.c_str());
  EXPECT_STREQ(b_file.end_utc, o.end_utc.c_str());
  EXPECT_STREQ(b_file.attn_hght, o.attn_hght.c_str());
  // Takes one character more than the expected text and wants a blank there: for "COMMENT 1 OF
  // 1200", 17 long, it compares 18. With an empty expectation it takes one character and wants
  // none, so the line has to be empty and not merely blank.
  EXPECT_EQ(comment_of(0).substr(0, o.first_comment.size() + 1),
            o.first_comment.empty() ? "" : o.first_comment + " ");
  EXPECT_EQ(std::string(b_file.stat_name), o.stat_name);
  EXPECT_EQ(b_file.fix_toggle, o.fix_toggle);
  EXPECT_STREQ(weathrfm.start_dry_bulb, o.start_dry.c_str());
  EXPECT_STREQ(weathrfm.end_dry_code, o.end_dry.c_str());
  EXPECT_STREQ(old_date, o.old_date.c_str());
  EXPECT_STREQ(old_start_utc, o.old_start.c_str());
  EXPECT_EQ(rec_exists, o.rec_exists);
}

TEST_F(RetrievalTest, EachKeyEndsInOneOfTheFourStates) {
  write_file(project_records() + group(A) + group(B) + group(OTHER) +
             std::vector{rec("70", "067TRM"), station("0012", "HILLTOP"), station("0088", "LONELY"),
                         station("0099", "OTHER"), fix("0012"), fix("0088")});
  const std::string hilltop = padded("HILLTOP", 30);
  // The values follow the members of Outcome by position. For the key 0012 C 960301 no occupation
  // matches, so the station's last one, B, supplies the uid 1400 and the readings 1400 and 1500.
  // Session and date come from the key, while times, height and comments stay empty for the user
  // to fill in.
  const Outcome cases[] = {
      {"found, the first session of the date", "0012", "A", "960301", "0012", "1200", "A", "960301",
       "1200", "1300", "1.120", "COMMENT 1 OF 1200", hilltop, 1, "1200", "1300", "960301", "1200",
       0},
      {"found, the second session of the date", "0012", "B", "960301", "0012", "1400", "B",
       "960301", "1400", "1500", "1.140", "COMMENT 1 OF 1400", hilltop, 1, "1400", "1500", "960301",
       "1400", 0},
      {"a third session: the station's last occupation is carried over", "0012", "C", "960301",
       "0012", "1400", "C", "960301", "", "", "", "", hilltop, 1, "1400", "1500", "", "", 1},
      {"another date: the same", "0012", "A", "960302", "0012", "1400", "A", "960302", "", "", "",
       "", hilltop, 1, "1400", "1500", "", "", 1},
      {"only the station's *80* and *90*", "0088", "A", "960301", "0088", "", "A", "960301", "", "",
       "", "", padded("LONELY", 30), 1, "KEPT", "KEPT", "", "", 0},
      {"nothing of the station", "0055", "A", "960301", "0055", "", "A", "960301", "", "", "", "",
       "", 0, "KEPT", "KEPT", "", "", 0},
      {"a short SSN matches nothing", "12", "A", "960301", "12", "", "A", "960301", "", "", "", "",
       "", 0, "KEPT", "KEPT", "", "", 0},
      {"an empty session matches no occupation", "0012", "", "960301", "0012", "1400", "", "960301",
       "", "", "", "", hilltop, 1, "1400", "1500", "", "", 1},
  };
  // b_file is not cleared between the cases, so each one also checks that the retrieval removes
  // what the case before it left: "nothing of the station" follows LONELY and must lose its name
  // and its fix_toggle.
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.what);
    retrieve(c.ssn, c.session, c.date);
    expect_outcome(c);
  }
}

TEST_F(RetrievalTest, TheStatusLineSaysWhatTheKeyFound) {
  write_file(project_records() + group(A) + group(OTHER) +
             std::vector{station("0012", "HILLTOP"), station("0088", "LONELY")});
  // The second and third texts have the same form, although the first of these keys has an
  // occupation to carry over and the other only a *80* record. The name stands in the text without
  // the blanks that fill stat_name to 30.
  const struct {
    std::string ssn, session, said;
  } cases[] = {
      {"0012", "A", "Occupation 0012 A 960301 brought back for editing"},
      {"0012", "C", "New occupation of station 0012 (HILLTOP): its values brought back"},
      {"0088", "A", "New occupation of station 0088 (LONELY): its values brought back"},
      {"0055", "A", "New occupation of a new station"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ssn + c.session);
    retrieve(c.ssn, c.session, "960301");
    EXPECT_EQ(kit::note_text(), c.said);
  }
}

TEST_F(RetrievalTest, EscStillBringsTheOccupationBackAndThenQuits) {
  write_file(project_records() + group(A));
  // Set before the call, since the callback acts on the last key pressed. The retrieval still has
  // to run to its end, and only the request left on the form changes, to NAV_QUIT.
  kit::_ki_last = kit::K_ESC;
  retrieve("0012", "A", "960301");
  EXPECT_STREQ(b_file.uid, "1200");
  EXPECT_STREQ(old_start_utc, "1200");
  EXPECT_EQ(kit::pending_nav_request(form), kit::NAV_QUIT);
}

TEST_F(RetrievalTest, OnlyAnOccupationsOwnRecordsAreTakenForIt) {
  const Occupation first{"0012", "960301", "A", "1200", "1300", 1};
  // The time 1300 stands in the end record of the first and in the start record of the second, so
  // a *27* record cannot be assigned by its time alone.
  const Occupation next{"0012", "960301", "B", "1300", "1400", 2};  // starts as `first` ends
  std::vector<Record> without_head = group(first);  // its *26* and *27* records alone
  // The head is the first record group() returns; the comment and both *27* records remain.
  without_head.erase(without_head.begin());
  const std::string hilltop = padded("HILLTOP", 30);
  const std::string dated = padded("960301 HILLTOP", 30);
  // The empty string that opens each outcome is its what, as the description is held by the outer
  // struct. In the cases without a *25*, the readings of the *27* records are still carried over
  // (1200 and 1300), but uid, times and comments stay empty and rec_exists is 1, as for a new
  // occupation.
  const struct {
    const char* what;
    std::vector<Record> file;
    Outcome outcome;
  } cases[] = {
      {"back-to-back sessions: the first",
       project_records() + group(first) + group(next) + std::vector{station("0012", "HILLTOP")},
       {"", "0012", "A", "960301", "0012", "1200", "A", "960301", "1200", "1300", "1.120",
        "COMMENT 1 OF 1200", hilltop, 0, "1200", "1300", "960301", "1200", 0}},
      {"back-to-back sessions: the second",
       project_records() + group(first) + group(next) + std::vector{station("0012", "HILLTOP")},
       {"", "0012", "B", "960301", "0012", "1300", "B", "960301", "1300", "1400", "1.130",
        "COMMENT 1 OF 1300", hilltop, 0, "1300", "1400", "960301", "1300", 0}},
      // A station named by a date carries the SSN and date in columns 11-20: it is no
      // occupation (the *25* before it is another station's, of the same session).
      {"a *80* record with the key in columns 11-20",
       project_records() + group(A) + group(OTHER) + std::vector{station("0012", "960301 HILLTOP")},
       {"", "0012", "A", "960301", "0012", "1200", "A", "960301", "1200", "1300", "1.120",
        "COMMENT 1 OF 1200", dated, 0, "1200", "1300", "960301", "1200", 0}},
      // The header's columns 8-9 hold its job code "25", and its column 20 the session: it is
      // no *25*, and the *27* records without one are no occupation to bring back.
      {"a header with job code 25 before *27* records without their *25*",
       std::vector{header("25", "NAGS  "), rec("10", "T"), rec("12", "950101"),
                   rec("13", "WORLD GEODETIC SYS.-84   ")} +
           without_head,
       {"", "0012", "A", "960301", "0012", "", "A", "960301", "", "", "", "", "", 0, "1200", "1300",
        "", "", 1}},
      {"a header with job code 25 directly before the comment and *27* records",
       std::vector{header("25", "NAGS  ")} + without_head,
       {"", "0012", "A", "960301", "0012", "", "A", "960301", "", "", "", "", "", 0, "1200", "1300",
        "", "", 1}},
      // The walk back over the comment records stops at the first record of the file.
      {"a file that begins with the comment and *27* records",
       without_head,
       {"", "0012", "A", "960301", "0012", "", "A", "960301", "", "", "", "", "", 0, "1200", "1300",
        "", "", 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(c.file);
    retrieve(c.outcome.ssn, c.outcome.session, c.outcome.date);
    expect_outcome(c.outcome);
  }
}

TEST_F(RetrievalTest, AWorkingFileThatCannotBeReadIsSaid) {
  write_file(project_records() + group(A) + std::vector{rec("70", "067TRM")});
  // The callbacks read through the global tempf, so the stream is replaced there. Append mode
  // keeps the records in the file but refuses reads, which makes them fail with an error and not
  // just find an empty file.
  std::fclose(tempf);
  tempf = std::fopen(dir.file("temp").c_str(), "ab");  // no reads
  // ASSERT, so the callbacks are not run on a null stream.
  ASSERT_NE(tempf, nullptr);
  set(r_b_file.ssn, "0012");
  set(r_b_file.session, "A");
  set(r_b_file.date, "960301");
  set(rinstrfm.jsin, "067");
  // Called directly and not through retrieve(), which expects an empty error text. Both callbacks
  // return 1 in spite of the failure, so the message is the only sign of it checked here.
  for (kit::Callback bring_back : {retrv_data, retrv_instr}) {
    // Cleared before each call, so an error left by the first callback does not count for the
    // second.
    kit::_val_err = 0;
    EXPECT_EQ(bring_back(form), 1);
    EXPECT_EQ(error_text(), "The working file temp could not be read");
  }
}

// The key the retrieval leaves is the one the save finds the occupation by: of two sessions
// back to back, each is rewritten in its own place and the other is left as it was.
TEST_F(RetrievalTest, TheSaveAfterARetrievalRewritesThatOccupationInPlace) {
  const Occupation first{"0012", "960301", "A", "1200", "1300", 1};
  const Occupation next{"0012", "960301", "B", "1300", "1400", 2};
  const std::vector<Record> before = project_records() + group(first) + group(next) +
                                     std::vector{station("0012", "HILLTOP")};
  // The numbers count from 0 over the whole file, with four project records in front. The first
  // group takes 4 to 7 (*25*, one comment, start, end) and the second 8 to 12 (*25*, two comments,
  // start, end), so the start records are 6 and 11. Changing the comment counts above shifts them.
  const struct {
    const char* session;
    std::size_t occupation, start;  // record numbers of its *25* and first *27*
  } cases[] = {{"A", 4, 6}, {"B", 8, 11}};
  std::strcpy(century, "19");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.session);
    // Written anew for each case, because the save of the first has changed the file.
    write_file(before);
    retrieve("0012", c.session, "960301");
    set(b_file.obs_init, "NEW");
    EXPECT_EQ(save_data(form), 1);
    // The expected file is the old one with two fields changed. Comparing all records also catches
    // one that was added, lost or moved.
    std::vector<Record> after = before;
    put_text(after[c.occupation], occupation_layout::obs_init, "NEW");
    // The start record takes the unit code the retrieval took from the end record.
    put_text(after[c.start], time_layout::dry_temp_code, "F");
    EXPECT_EQ(file_records(), texts(after));
  }
}

}  // namespace
