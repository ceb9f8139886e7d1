// Each check on a project holding exactly its fault: the finding, its position and its
// text; the project without faults gives none; all the faults at once give every finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "check_project.hpp"

namespace {

using check_test::Occ;
using check_test::Project;
using check_test::Sta;

// One finding a case must give. A finding is matched to it by check name, and then its record
// number and text must agree exactly. The number counts records from 1; 0 stands for a finding
// that belongs to no record, such as a header record that is missing.
struct Expected {
  std::string_view check;
  long at;
  std::string text;
};

// The fault can be made at two stages: change edits the project before its records are made,
// change_records edits the made records, for faults that no field of the project expresses, such
// as a group without its second *27*. The name also becomes the name of the test and the key by
// which CheckAllFaults leaves a case out.
struct FaultCase {
  const char* name;
  std::function<void(Project&)> change;
  std::vector<Expected> expected;
  // A change of the records themselves, after they were made (removing one).
  std::function<void(std::vector<Record>&)> change_records = {};
};

// Record numbers of the project: 1-4 the header records; the groups of 0001 (5 *25*, 6 *26*,
// 7 and 8 *27*), 0002 (9-11), 0003 (12-14), 0004 (15-17); a fifth group 18-20; then the
// receivers and the stations.
const Occ FIFTH_KEYED_TWICE{"0001", "A", "960305", "0800", "0900", "068", "1.524", "", "N001"};
// Overlaps session A of 0001 (1400-1800) by an hour. It ends at 1900, the minute receiver 067
// starts at station 0003, so the receiver is not also found at two places.
const Occ FIFTH_OVERLAP{"0001", "B", "960305", "1700", "1900", "067", "1.524", "", "N001"};
// Stands on the next day and in another session, so it neither overlaps session A nor counts as
// keyed twice; the identifier N00X is its one fault.
const Occ FIFTH_OTHER_UID{"0001", "B", "960306", "0800", "1000", "067", "1.524", "", "N00X"};

// Takes the record number counted from 1, which must be that of an existing record. Every later
// record moves up by one: without record 11, the station record of 0002 is number 20 instead of
// 21, and the expected positions have to allow for that.
void remove_record(std::vector<Record>& records, long at) {
  records.erase(records.begin() + (at - 1));
}

// Expected positions follow from the record numbers above. Faults of a start, a date or a start
// height stand at the first *27* (7 for 0001), those of an end at the second (8, 14, 17), those of
// the receiver, identifier or whole group at the *25* (9, 15, 18). stations[1] is record 21, after
// 17 records of header and groups, two receivers and one station. Angles are keyed without blanks
// or point: 38614000000 is read as 38 61 40.00000.
const FaultCase CASES[] = {
    {"header_record_missing",
     [](Project&) {},
     {{"header_records_first", 0, "the \"*13*\" record is missing"}},
     [](std::vector<Record>& r) { remove_record(r, 4); }},
    {"project_dates_reversed",
     [](Project& p) { p.start = "960331", p.end = "960301"; },
     {{"project_dates_order", 3, "the project starts 960331, after its end 960301"}}},
    {"job_code_blank",
     [](Project& p) { p.job_code = ""; },
     {{"job_code_blank", 1, "the job code is blank"}}},
    {"agency_abbreviation_blank",
     [](Project& p) { p.agency = ""; },
     {{"agency_abbreviation_blank", 1, "the agency abbreviation is blank"}}},
    {"group_without_end",
     [](Project&) {},
     {{"occupation_group_incomplete", 9, "the occupation has no second \"*27*\" record"},
      {"station_unoccupied", 20, "station 0002 has no occupation"}},
     [](std::vector<Record>& r) { remove_record(r, 11); }},
    {"start_not_a_time",
     [](Project& p) { p.occupations[0].start = "2500"; },
     {{"times_unreadable", 7, "the start time \"2500\" is no time HHMM"}}},
    {"end_equals_start",
     [](Project& p) { p.occupations[0].end = "1400"; },
     {{"end_equals_start", 8, "the end time 1400 equals the start time"}}},
    {"end_before_start",
     [](Project& p) { p.occupations[2].end = "0100"; },
     {{"crosses_midnight", 14, "ends 0100 before it starts 1900: crosses 0000 UTC"}}},
    {"short_occupation",
     [](Project& p) { p.occupations[3].end = "1910"; },
     {{"short_occupation", 17, "1900-1910 lasts 10 min, less than 15 min"}}},
    {"date_outside_project",
     [](Project& p) { p.occupations[0].date = "960401"; },
     {{"date_outside_project", 7, "the date 960401 is outside the project's 960301-960331"}}},
    {"keyed_twice",
     [](Project& p) { p.occupations.push_back(FIFTH_KEYED_TWICE); },
     {{"keyed_twice", 18, "keyed twice: session A on 960305 also at record 5"}}},
    {"station_overlap",
     [](Project& p) { p.occupations.push_back(FIFTH_OVERLAP); },
     {{"station_overlap", 18, "1700-1900 overlaps session A 1400-1800 (record 5)"}}},
    {"receiver_unknown",
     [](Project& p) { p.occupations[1].jsin = "069"; },
     {{"receiver_unknown", 9, "receiver 069 has no receiver record \"*70*\""}}},
    {"receiver_number_blank",
     [](Project& p) { p.occupations[1].jsin = ""; },
     {{"receiver_unknown", 9, "the occupation has no receiver number"}}},
    {"receiver_unused",
     [](Project& p) { p.receivers.push_back("070"); },
     {{"receiver_unused", 20, "receiver 070 is used by no occupation"}}},
    {"receiver_two_places",
     [](Project& p) { p.occupations[3].jsin = "067"; },
     {{"receiver_two_places", 15, "receiver 067 is also at station 0003 1900-2300 (record 12)"}}},
    {"station_record_missing",
     [](Project& p) { p.stations.pop_back(); },
     {{"station_record_missing", 15, "station 0004 has no station record \"*80*\""}}},
    {"station_unoccupied",
     [](Project& p) {
       // The fifth station record comes after number 23 and so is 24. Its position is close enough
       // to the others that far_off_station stays silent.
       p.stations.push_back({"0005", "SPARE", "38580000000", "N", "076500000000", "W"});
     },
     {{"station_unoccupied", 24, "station 0005 has no occupation"}}},
    {"ssn_two_identifiers",
     [](Project& p) { p.occupations.push_back(FIFTH_OTHER_UID); },
     {{"ssn_two_identifiers", 18, "station 0001 has the identifiers N001 and N00X"}}},
    {"identifier_two_ssns",
     [](Project& p) { p.occupations[1].uid = "N001"; },
     {{"identifier_two_ssns", 9, "the identifier N001 is also station 0001's"}}},
    {"name_two_ssns",
     [](Project& p) { p.stations[1].name = "NORTH BASE"; },
     {{"name_two_ssns", 21, "the name NORTH BASE is also station 0001's"}}},
    {"latitude_minutes_60",
     [](Project& p) { p.stations[1].lat = "38614000000"; },
     {{"position_out_of_range", 21, "the latitude 38 61 40.00000 has minutes of 60 or more"}}},
    {"longitude_seconds_60",
     [](Project& p) { p.stations[1].lon = "076496000000"; },
     {{"position_out_of_range", 21, "the longitude 076 49 60.00000 has seconds of 60 or more"}}},
    {"latitude_over_90",
     [](Project& p) { p.stations[1].lat = "91000000000"; },
     {{"position_out_of_range", 21, "the latitude 91 00 00.00000 is over 90 degrees"}}},
    {"longitude_over_180",
     [](Project& p) { p.stations[1].lon = "181000000000"; },
     {{"position_out_of_range", 21, "the longitude 181 00 00.00000 is over 180 degrees"}}},
    {"latitude_code_wrong",
     [](Project& p) { p.stations[1].lat_code = "X"; },
     {{"hemisphere_code", 21, "the latitude code \"X\" is not N or S"}}},
    {"longitude_code_blank",
     [](Project& p) { p.stations[1].lon_code = ""; },
     {{"hemisphere_code", 21, "the longitude code \" \" is not E or W"}}},
    {"degree_mistyped",
     [](Project& p) { p.stations[2].lat = "39570500000"; },
     {{"far_off_station", 22, "107.6 km from the median position; median distance 3.7 km"}}},
    {"height_empty",
     [](Project& p) { p.occupations[0].height = ""; },
     {{"antenna_height_missing", 7, "the antenna height at the start is empty"}}},
    {"height_zero",
     [](Project& p) { p.occupations[0].height = "0.000"; },
     {{"antenna_height_missing", 7, "the antenna height at the start is 0"}}},
    {"height_not_a_number",
     [](Project& p) { p.occupations[0].height = "1.5.2"; },
     {{"antenna_height_missing", 7, "the antenna height at the start \"1.5.2\" is not a number"}}},
    {"height_in_feet",
     [](Project& p) { p.occupations[0].height = "4.990"; },
     {{"antenna_height_range", 7, "antenna height at the start 4.990 m outside 0.050 - 3.500 m"}}},
    {"end_height_empty_start_keyed",
     [](Project& p) { p.occupations[0].end_height = "0.000"; },
     {{"antenna_height_missing", 8, "the antenna height at the end is 0"}}},
    {"end_height_2_cm_off",
     [](Project& p) { p.occupations[0].end_height = "1.544"; },
     {{"antenna_heights_apart", 8, "start 1.524 m, end 1.544 m: 20 mm apart"}}},
};

// gtest finds this overload through the namespace of FaultCase, so it must stay beside the type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultCases : public ::testing::TestWithParam<FaultCase> {};

// Starts from a fresh project on each call, so no case sees the change of another. The order
// matters: records made before change ran would not hold the fault.
std::vector<Record> records_of(const FaultCase& c) {
  Project project;
  c.change(project);
  std::vector<Record> records = project.records();
  // Most cases leave this function empty, and calling an empty std::function throws.
  if (c.change_records) c.change_records(records);
  return records;
}

// Both the number of findings and each finding are compared, so a fault that sets off a second
// check fails the test unless the case lists that finding too.
TEST_P(FaultCases, GiveTheirFindingAtItsRecordWithItsText) {
  const FaultCase& c = GetParam();
  const std::vector<Finding> findings = check_test::check(records_of(c));
  // The lambda that lists the findings runs only when the sizes differ, since gtest evaluates a
  // streamed message only on failure.
  ASSERT_EQ(findings.size(), c.expected.size()) << [&] {
    std::string all;
    for (const Finding& f : findings) all += std::string(f.check) + ": " + f.text + "\n";
    return all;
  }();
  for (std::size_t i = 0; i < findings.size(); ++i) {
    // Looked up by check name, not by index, so a case may list its findings in another order than
    // the checker gives them.
    const auto want = std::find_if(c.expected.begin(), c.expected.end(),
                                   [&](const Expected& e) { return e.check == findings[i].check; });
    // Has to end the test here, because the next lines dereference want.
    ASSERT_NE(want, c.expected.end()) << findings[i].check;
    EXPECT_EQ(findings[i].position.number, want->at) << findings[i].check;
    EXPECT_EQ(findings[i].position.kind, PositionKind::WorkingFileRecord);
    EXPECT_EQ(findings[i].text, want->text);
    // The expected severity is taken from the default table and not repeated in the cases, so
    // changing it there needs no change here.
    const CheckRule* rule = default_check(findings[i].check);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(findings[i].severity, rule->severity);
  }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores; gtest refuses others.
INSTANTIATE_TEST_SUITE_P(Check, FaultCases, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Projects at the edge of a fault, and the clean project itself, give nothing.
struct CleanCase {
  const char* name;
  std::function<void(Project&)> change;
};
// Most of these stand exactly on a limit and show that it is inclusive: 1.527 against 1.524 m is 3
// mm apart, 1900-1915 is 15 minutes, 0.050 and 3.500 m are the bounds of the height range, and
// 960331 is the project's last day.
const CleanCase CLEAN[] = {
    {"as_made", [](Project&) {}},
    {"end_height_3_mm_off", [](Project& p) { p.occupations[0].end_height = "1.527"; }},
    {"end_height_same_keyed", [](Project& p) { p.occupations[0].end_height = "1.524"; }},
    {"sessions_back_to_back",
     [](Project& p) {
       // Starts at 1800, the minute session A of the same station ends; occupations that only
       // touch do not overlap.
       p.occupations.push_back({"0001", "B", "960305", "1800", "1900", "068", "1.5", "", "N001"});
     }},
    {"occupation_of_15_minutes", [](Project& p) { p.occupations[3].end = "1915"; }},
    {"heights_at_the_limits",
     [](Project& p) { p.occupations[0].height = "0.050", p.occupations[1].height = "3.500"; }},
    {"last_day_of_the_project", [](Project& p) { p.occupations[0].date = "960331"; }},
    {"southern_and_eastern_codes",
     [](Project& p) {
       // All stations change together: mirrored as a whole they keep their distances from each
       // other, while a single changed code would put one station far from the rest.
       for (Sta& s : p.stations) s.lat_code = "S", s.lon_code = "E";
     }},
};

void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.name; }

class CleanCases : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanCases, GiveNoFinding) {
  Project project;
  GetParam().change(project);
  const std::vector<Finding> findings = check_test::check(project.records());
  // One failure for each finding names the check that spoke up, which a bare test for emptiness
  // would not.
  for (const Finding& f : findings) ADD_FAILURE() << f.check << ": " << f.text;
}

INSTANTIATE_TEST_SUITE_P(Check, CleanCases, ::testing::ValuesIn(CLEAN),
                         [](const auto& info) { return std::string(info.param.name); });

// Every change on the project at once (those that do not remove a record or stand in each
// other's way): each finding comes once, about the same station or receiver as alone.
TEST(CheckAllFaults, GiveEveryFindingOnce) {
  // These are names of cases, not of checks. Some write a field that another case writes too:
  // height_zero, height_not_a_number and height_in_feet would each replace the value of
  // height_empty. header_record_missing and group_without_end do their work in change_records,
  // which this test does not call.
  const std::set<std::string> apart = {
      "header_record_missing", "group_without_end",     "station_overlap",
      "ssn_two_identifiers",   "receiver_number_blank", "longitude_seconds_60",
      "latitude_over_90",      "longitude_over_180",    "height_zero",
      "height_not_a_number",   "height_in_feet",        "end_height_empty_start_keyed",
      "end_height_2_cm_off",   "latitude_minutes_60",   "start_not_a_time",
      "end_equals_start",      "date_outside_project",  "project_dates_reversed"};
  Project all;
  // A multiset, because one check may be expected twice: latitude_code_wrong and
  // longitude_code_blank each give a hemisphere_code, and a set would hide the loss of one.
  std::multiset<std::string> expected;
  for (const FaultCase& c : CASES) {
    if (apart.contains(c.name)) continue;
    // The order of CASES counts here. station_record_missing drops the last station, 0004, and
    // station_unoccupied then adds 0005; the other way round the drop would take 0005 away again
    // and neither finding would come.
    c.change(all);
    for (const Expected& e : c.expected) expected.insert(std::string(e.check));
  }
  // Only the check names are compared, since the added group and receiver move the numbers of the
  // records behind them.
  std::multiset<std::string> found;
  for (const Finding& f : check_test::check(all.records())) found.insert(std::string(f.check));
  EXPECT_EQ(found, expected);
}

TEST(CheckFindings, StandErrorsFirstThenWarningsThenNotesEachInRecordOrder) {
  Project p;
  p.occupations[2].end = "0100";  // a note at 14
  p.receivers.push_back("070");   // a warning at 20
  p.occupations[3].end = "1910";  // a warning at 17
  p.occupations[1].jsin = "069";  // an error at 9
  p.stations[1].lat_code = "X";   // an error at 22 (one receiver more)
  std::vector<std::pair<Severity, long>> order;
  for (const Finding& f : check_test::check(p.records()))
    order.emplace_back(f.severity, f.position.number);
  // Severity weighs before position: the note comes last although its record 14 precedes 17, 20
  // and 22. Among equals the record number decides, so 17 stands before 20 although its fault was
  // put in later.
  const std::vector<std::pair<Severity, long>> want = {{Severity::Error, 9},
                                                       {Severity::Error, 22},
                                                       {Severity::Warning, 17},
                                                       {Severity::Warning, 20},
                                                       {Severity::Note, 14}};
  EXPECT_EQ(order, want);
}

// A receiver's uses keyed out of the order of their times are compared in that order: the
// occupation that starts later is the one said to be where the receiver already is.
TEST(CheckReceivers, UsesKeyedOutOfTimeOrderAreComparedByTime) {
  Project p;
  // 0002 is still keyed before 0003 (record 9 against 12), but its 2000-2200 now falls within
  // 0003's 1900-2300. Compared in keyed order, the finding would stand at record 12.
  p.occupations[1].jsin = "067", p.occupations[1].start = "2000", p.occupations[1].end = "2200";
  std::vector<std::pair<long, std::string>> found;
  for (const Finding& f : check_test::check(p.records()))
    found.emplace_back(f.position.number, std::string(f.check) + ": " + f.text);
  const std::vector<std::pair<long, std::string>> want = {
      {9, "receiver_two_places: receiver 067 is also at station 0003 1900-2300 (record 12)"}};
  EXPECT_EQ(found, want);
}

// The limits are the table's: a changed copy checks by its own.
TEST(CheckTable, LimitsAreSettingsOfTheTable) {
  // A copy, so the new limit does not reach the default table that other tests use.
  std::vector<CheckRule> table(default_check_table().begin(), default_check_table().end());
  Project p;
  p.occupations[0].end = "1430";  // 30 minutes
  // Shows first that 30 minutes pass under the unchanged limit of 15, so the finding below can
  // come only from the new limit.
  EXPECT_TRUE(check_test::check(p.records(), table).empty());
  for (CheckRule& rule : table) {
    if (rule.name == "short_occupation") rule.limit = 45;
  }
  const std::vector<Finding> findings = check_test::check(p.records(), table);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].text, "1400-1430 lasts 30 min, less than 45 min");
}

TEST(CheckTable, EveryCheckHasItsOwnNameAndADescription) {
  std::set<std::string_view> names;
  // insert reports a name that is already there through second being false. Rules are looked up by
  // name, so two with the same name could not be told apart.
  for (const CheckRule& rule : default_check_table()) {
    EXPECT_TRUE(names.insert(rule.name).second) << rule.name;
    EXPECT_FALSE(rule.what.empty()) << rule.name;
    EXPECT_NE(rule.run, nullptr) << rule.name;
  }
}

// Lines of a BFILE are positions of their own kind; their sequence numbers are not read.
TEST(CheckPositions, BfileLinesAreCountedAsLines) {
  Project p;
  p.occupations[0].end = "1400";
  // The kind is given once, at construction, and comes back in the position of each finding.
  ProjectCheck check(PositionKind::BfileLine);
  long line = 0;
  // Iterates by value, so that the sequence number can be written into the record before it is
  // fed.
  for (Record record : p.records()) {
    char number[24];
    // The first line gets 000010, the second 000020. The width of 6 is a minimum, so the buffer
    // has room for any long.
    std::snprintf(number, sizeof number, "%06ld", (line + 1) * 10);
    record.put(1, number);
    check.feed(record.text(), ++line);
  }
  const std::vector<Finding> findings = check.finish();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(position_text(findings[0].position), "line 8");
}

// The counts go in as errors, warnings, notes. Only 1 takes the singular, 0 takes the plural, and
// three zeros give a phrase of their own.
TEST(CheckCounts, SayHowManyOfEach) {
  EXPECT_EQ(counts_text({2, 3, 1}), "2 errors, 3 warnings, 1 note");
  EXPECT_EQ(counts_text({1, 0, 0}), "1 error, 0 warnings, 0 notes");
  EXPECT_EQ(counts_text({}), "no findings");
}

}  // namespace
