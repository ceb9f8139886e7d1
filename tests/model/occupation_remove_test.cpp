// Removing an occupation, renumbering a station, removing a receiver: each against the
// working file keyed without it (or with the other SSN) from the start, byte for byte, and
// the shape every working file must keep after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/sample_records.hpp"
#include "../app/set_member.hpp"
#include "../app/working_file_fixture.hpp"
#include "callbacks/callbacks.hpp"
#include "workfile/occupation_listing.hpp"
#include "workfile/occupation_remove.hpp"
#include "workfile/receiver_remove.hpp"
#include "workfile/record_gaps.hpp"
#include "workfile/station_renumber.hpp"
#include "workfile_invariants.hpp"

namespace {

// What one occupation of a test project is keyed from. A member left out means no comment line, or
// a station not held fixed.
struct Keyed {
  std::string ssn, date, start;
  int comments = 0;
  bool fixed = false;
};

class RemoveTest : public WorkingFileTest {
 protected:
  // Read from disk on each call, so a comparison sees what the removal left in the file and not
  // something held in memory.
  std::string bytes() const { return kit_testing::read_whole(dir.file("temp")); }

  // The header, the occupations in order (each a new save), then receivers 066 and 067,
  // all through the callbacks a user's keys reach.
  std::string key_project(const std::vector<Keyed>& occupations) {
    // key_project runs twice in a test, so it starts from cleared program state and a newly
    // created file; the second project must carry nothing of the first.
    reset_program_state();
    EXPECT_TRUE(create_working_file(dir.file("temp").c_str()));
    sample_records::key_header();
    EXPECT_EQ(save_header(form), 1);
    for (const Keyed& o : occupations) {
      // Emptied for each occupation; otherwise comment lines keyed for the one before would stay
      // on the form and be saved with the next.
      b_file = {};
      set(b_file.ssn, o.ssn);
      set(b_file.stat_name, "STATION " + o.ssn);
      set(b_file.date, o.date);
      set(b_file.start_utc, o.start);
      set(b_file.end_utc, "1800");
      set(b_file.session, "A");
      set(b_file.jsin, o.ssn == "0003" ? "066" : "067");
      set(b_file.attn_hght, "1.524");
      b_file.fix_toggle = o.fixed ? 1 : 0;
      for (int i = 0; i < o.comments; ++i)
        set(b_file.comments[i].comments,
            "COMMENT " + std::to_string(i) + " OF " + o.date + o.start);
      // Empty old keys name no occupation to rewrite, so the save adds one. Left from the save
      // before, they would point at that occupation.
      old_date[0] = old_start_utc[0] = '\0';
      rec_exists = 0;
      EXPECT_EQ(save_data(form), 1);
    }
    for (const char* jsin : {"066", "067"}) {
      instrfrm = {};
      set(instrfrm.jsin, jsin);
      set(instrfrm.ins_man, "TRIMBLE NAVIGATION");
      EXPECT_EQ(pb_save(form), 1);
    }
    EXPECT_EQ(error_text(), "");
    return bytes();
  }
};

// One project and the occupation to take out of it. station_goes is true when no other occupation
// of its station remains, so the station's own records must go too.
struct RemoveCase {
  const char* where;
  std::vector<Keyed> project;
  std::size_t removed;  // index into project
  bool station_goes;
};

// A and A2 share SSN 0001 on different dates, which gives the cases where the station stays. C
// alone has SSN 0003 and so uses receiver 066.
const Keyed A{"0001", "960301", "0800", 1};
const Keyed B{"0002", "960301", "1300", 0};
const Keyed C{"0003", "960302", "0900", 2};
const Keyed A2{"0001", "960303", "0700", 3};

TEST_F(RemoveTest, AnOccupationRemovedLeavesTheFileKeyedWithoutIt) {
  const std::vector<RemoveCase> cases = {
      {"first after the header, its station's only one", {A, B, C}, 0, true},
      {"between two others", {A, B, C}, 1, true},
      {"last before the receivers, two comment lines", {A, B, C}, 2, true},
      {"the station's first of two", {A, A2, B}, 0, false},
      {"the station's second of two, three comment lines", {A, A2, B}, 1, false},
      {"no comment line", {B, A}, 0, true},
      {"the only occupation of the project", {C}, 0, true},
      {"a station held fixed", {A, Keyed{"0004", "960305", "1000", 1, true}, B}, 1, true},
      {"a station held fixed, not its only occupation",
       {Keyed{"0004", "960305", "1000", 1, true}, Keyed{"0004", "960306", "1000", 0, true}},
       1,
       false},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.where);
    std::vector<Keyed> without = c.project;
    without.erase(without.begin() + static_cast<long>(c.removed));
    // Both keyings write the same "temp", so the expected file comes first and is kept as text;
    // the project to remove from must be the one left on disk.
    const std::string expected = key_project(without);
    key_project(c.project);
    const Keyed& gone = c.project[c.removed];

    // The index into the project is used for the listing as well. The assertions on size and key
    // stop the case if the listing has another length or order.
    std::vector<OccupationEntry> entries = list_occupations(tempf);
    ASSERT_EQ(entries.size(), c.project.size());
    const OccupationEntry& entry = entries[c.removed];
    ASSERT_EQ(entry.key(), gone.ssn + " A " + gone.date);
    EXPECT_EQ(entry.start_utc, gone.start);
    EXPECT_EQ(entry.end_utc, "1800");
    // "STATION 0001" has 12 characters and the listing gives the name filled to 30, hence 18
    // blanks.
    EXPECT_EQ(entry.station_name, "STATION " + gone.ssn + std::string(18, ' '));
    bool read = false;
    const OccupationRemoval removal = removal_of(tempf, entry, read);
    // The removal means something only if the file could be read, so the case stops here before
    // anything is removed.
    ASSERT_TRUE(read);
    EXPECT_EQ(removal.station_goes, c.station_goes);
    // Three records belong to the occupation itself, then one for each comment line. A station
    // that goes adds its own record, and one more if held fixed: the fixed station with one
    // comment line gives 3 + 1 + 2 = 6.
    EXPECT_EQ(removal.records(), 3 + gone.comments + (c.station_goes ? 1 + gone.fixed : 0));
    ASSERT_TRUE(remove_records(tempf, removal));
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(model::first_violation(bytes()), "");
  }
}

TEST_F(RemoveTest, ARenumberedStationIsTheOneKeyedUnderItsNewNumber) {
  const Keyed a{"0001", "960301", "0800", 1, true};
  const Keyed a2{"0001", "960303", "0700", 0, true};
  Keyed renamed = a, renamed2 = a2;
  renamed.ssn = renamed2.ssn = "0009";
  // B stands between the station's two occupations, so the renumbering has to reach both of them
  // and leave B as it was.
  std::string expected = key_project({renamed, B, renamed2});
  // The station's name was keyed with its number in it; only the SSN columns change.
  const std::string old_name = "STATION 0009", new_name = "STATION 0001";
  // The search ends because the text put in does not contain the one looked for. Both have 12
  // characters, so no record after them shifts.
  for (std::size_t at; (at = expected.find(old_name)) != std::string::npos;)
    expected.replace(at, old_name.size(), new_name);
  key_project({a, B, a2});

  const RenumberResult result = renumber_station(tempf, "0001", "0009");
  EXPECT_EQ(result.outcome, Renumbered::Done);
  EXPECT_EQ(result.records, 2 * 3 + 1 + 1);
  EXPECT_EQ(bytes(), expected);
  EXPECT_EQ(model::first_violation(bytes()), "");

  // Two refusals must leave the bytes alone: 0002 is B's station, and 0001 no longer exists after
  // the renumbering above.
  const std::string renumbered = bytes();
  EXPECT_EQ(renumber_station(tempf, "0009", "0002").outcome, Renumbered::Taken);
  EXPECT_EQ(renumber_station(tempf, "0001", "0005").outcome, Renumbered::NoSuchStation);
  EXPECT_EQ(bytes(), renumbered);
}

TEST_F(RemoveTest, AReceiverGoesOnlyWhenNoOccupationUsesIt) {
  const std::string expected = key_project({A, B});  // both use 067; 066 stays unused
  std::string without_066 = expected;
  const std::size_t at = without_066.find("*70*066");
  ASSERT_NE(at, std::string::npos);
  // The text found starts at column 7, after the six columns of the sequence number, so the record
  // begins six characters earlier and REC_LEN from there is the whole of it.
  without_066.erase(at - 6, REC_LEN);

  const ReceiverRemoval in_use = remove_receiver(tempf, "067");
  EXPECT_FALSE(in_use.removed);
  // A refusal names the occupations that use the receiver, in the order they were keyed, and the
  // file stays untouched.
  EXPECT_EQ(in_use.users, (std::vector<std::string>{"0001 A 960301", "0002 A 960301"}));
  EXPECT_EQ(bytes(), expected);

  const ReceiverRemoval unused = remove_receiver(tempf, "066");
  EXPECT_TRUE(unused.removed);
  EXPECT_EQ(unused.records, 1);
  EXPECT_EQ(bytes(), without_066);
  EXPECT_EQ(model::first_violation(bytes()), "");
}

}  // namespace

namespace {

// Slots removed in one pass from blocks of their own, the last record among them: every
// other record moves once, in order.
TEST_F(RemoveTest, SlotsInDifferentBlocksGoInOnePass) {
  std::vector<Record> records;
  // Each record has a number of its own, 10000 to 11999, so a record lost, doubled or moved out of
  // order shows in the comparison.
  for (int i = 0; i < 2000; ++i) records.push_back(rec("80", std::to_string(10000 + i)));
  write_file(records);
  // Slots are byte offsets in ascending order: record k, counted from 0, starts at k * REC_LEN,
  // and 1999 is the last of the 2000.
  const std::vector<Offset> slots = {3 * REC_LEN, 700 * REC_LEN, 1500 * REC_LEN, 1999 * REC_LEN};
  ASSERT_TRUE(close_gaps(tempf, slots));
  std::vector<Record> kept;
  for (int i = 0; i < 2000; ++i) {
    if (i != 3 && i != 700 && i != 1500 && i != 1999) kept.push_back(records[i]);
  }
  EXPECT_EQ(file_records(), texts(kept));
}

}  // namespace
