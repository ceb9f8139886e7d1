// The sort of the station records: the exchange order of sortlist, and sort80 on working
// files whose station records stand in one run, apart, or not at all.
#include "callbacks/station_sort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/note_line.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "station_records.hpp"
#include "workfile/working_file.hpp"

namespace {

using station_records::other;
using station_records::project_start;
using station_records::ssn_of;
using station_records::station;

struct Station {
  const char* ssn;
  const char* name;
};

// The stations in entry order, each as "SSN name" with the name's trailing blanks cut.
std::vector<std::string> order_of(const std::vector<StationSort>& entries) {
  std::vector<std::string> order;
  for (const StationSort& e : entries) {
    std::string name(column_text(e.full80, station_layout::stat_name));
    name.erase(name.find_last_not_of(' ') + 1);
    order.push_back(ssn_of(e.full80) + " " + name);
  }
  return order;
}

struct SortCase {
  const char* name;
  const char* key;
  std::vector<Station> stations;
  std::vector<std::string> sorted;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortList : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortList, OrdersTheEntriesAsTheExchangeLoopDoes) {
  const SortCase& c = GetParam();
  std::vector<StationSort> entries;
  for (const Station& s : c.stations) {
    StationSort e{};
    std::memcpy(e.full80, station(s.ssn, s.name).c_str(), REC_LEN);
    entries.push_back(e);
  }
  char key[sizeof SORTFRM::sort_key] = {};
  std::strncpy(key, c.key, sizeof key - 1);
  sortlist(entries.data(), static_cast<int>(entries.size()), key);
  EXPECT_EQ(order_of(entries), c.sorted);
}

const std::vector<Station> MIXED = {{"0100", "C"}, {"  12", "A"}, {"100 ", "D"}, {"0012", "B"}};
const std::vector<std::string> MIXED_AS_IS = {"0100 C", "  12 A", "100  D", "0012 B"};

INSTANTIATE_TEST_SUITE_P(
    Table, SortList,
    ::testing::Values(
        // The serial number is compared as text: blanks before digits.
        SortCase{"ssn_as_text", "SSN", MIXED, {"  12 A", "0012 B", "0100 C", "100  D"}},
        // A prefix first, capitals before small letters, the whole 30 columns compared.
        SortCase{"names",
                 "STATION NAME",
                 {{"0001", "abc"}, {"0002", "ABCD"}, {"0003", "ABD"}, {"0004", "ABC"}},
                 {"0004 ABC", "0002 ABCD", "0003 ABD", "0001 abc"}},
        // Equal keys: for i = 0 the smaller S does not displace Q (not strictly smaller),
        // for i = 1 it is exchanged with P, which so lands behind R.
        SortCase{"equal_keys_swap_through_a_third",
                 "SSN",
                 {{"0002", "P"}, {"0001", "Q"}, {"0002", "R"}, {"0001", "S"}},
                 {"0001 Q", "0001 S", "0002 R", "0002 P"}},
        SortCase{"equal_names_swap_through_a_third",
                 "STATION NAME",
                 {{"0001", "SAME"}, {"0002", "SAME"}, {"0003", "FIRST"}},
                 {"0003 FIRST", "0002 SAME", "0001 SAME"}},
        SortCase{"already_in_order", "SSN", {{"0001", "B"}, {"0002", "A"}}, {"0001 B", "0002 A"}},
        // The form fills the key with blanks to its 12 columns.
        SortCase{"key_from_the_choice_list",
                 "SSN         ",
                 MIXED,
                 {"  12 A", "0012 B", "0100 C", "100  D"}},
        SortCase{"small_letters", "ssn", MIXED, MIXED_AS_IS},
        SortCase{"mixed_case_name", "Station Name", MIXED, MIXED_AS_IS},
        SortCase{"leading_blank", " SSN", MIXED, MIXED_AS_IS},
        SortCase{"empty", "", MIXED, MIXED_AS_IS},
        SortCase{"blanks_only", "            ", MIXED, MIXED_AS_IS},
        SortCase{"another_word", "NAME", MIXED, MIXED_AS_IS}),
    [](const auto& info) { return std::string(info.param.name); });

class Sort80 : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    reset_program_state();
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    form = kit::fm_def(8, 14, 8, 52, kit::LA_FORM, kit::_bdr_dln);
    form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    form->msg_wnp->up();  // with no current item the message stays on the line
    std::strcpy(sortfrm.sort_key, "SSN         ");
  }
  void TearDown() override {
    kit::fm_free(form);
    reset_program_state();
    kit::_val_err = 0;
    ScriptKit::TearDown();
  }
  void write_file(const std::vector<Record>& records) {
    ASSERT_TRUE(rewrite_run(tempf, 0, records));
  }
  std::vector<std::string> records() {
    std::vector<std::string> all;
    for (RecordScan scan(tempf); scan.next();) all.emplace_back(scan.text());
    return all;
  }
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }

  kit_testing::ScratchDir dir;
  kit::Form* form = nullptr;
};

// The SSN of every station record in file order, and "--" for every other record.
std::vector<std::string> codes_and_ssns(const std::vector<std::string>& file) {
  std::vector<std::string> shown;
  for (std::size_t k = 0; k < file.size(); ++k)
    shown.push_back(has_code(file[k], static_cast<Offset>(REC_LEN * k), "80") ? ssn_of(file[k])
                                                                              : "--");
  return shown;
}

struct FileCase {
  const char* name;
  const char* job_code;
  std::vector<std::string> stations_and_others;  // an SSN: a station; "--": another record
  std::vector<std::string> after;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class Sort80Files : public Sort80, public ::testing::WithParamInterface<FileCase> {};

// Every record that is not a station keeps its slot, byte for byte; the station records
// are sorted into the slots they were read from.
TEST_P(Sort80Files, SortsTheStationsIntoTheirOwnSlots) {
  const FileCase& c = GetParam();
  std::vector<Record> file = project_start(c.job_code);
  for (const std::string& s : c.stations_and_others)
    file.push_back(s == "--" ? other("70", "OTHER " + std::to_string(file.size()))
                             : station(s, "NAME " + s));
  write_file(file);
  const std::vector<std::string> before = records();

  EXPECT_EQ(sort80(form), 1);
  const auto stations = std::count_if(c.stations_and_others.begin(), c.stations_and_others.end(),
                                      [](const std::string& s) { return s != "--"; });
  EXPECT_EQ(kit::note_text(),
            "Sorting is complete. " + std::to_string(stations) + " station records by SSN");
  EXPECT_EQ(error_text(), "");
  EXPECT_EQ(save_trigger, 1);
  const std::vector<std::string> after = records();
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> expected = {"--", "--", "--", "--"};
  expected.insert(expected.end(), c.after.begin(), c.after.end());
  EXPECT_EQ(codes_and_ssns(after), expected);
  for (std::size_t k = 0; k < after.size(); ++k) {
    if (expected[k] == "--") {
      EXPECT_EQ(after[k], before[k]) << "slot " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sort80Files,
    ::testing::Values(FileCase{"one_run",
                               "GV",
                               {"--", "0300", "0100", "0200", "--"},
                               {"--", "0100", "0200", "0300", "--"}},
                      FileCase{"others_between",
                               "GV",
                               {"0300", "--", "0200", "--", "--", "0100"},
                               {"0100", "--", "0200", "--", "--", "0300"}},
                      FileCase{"no_station", "GV", {"--", "--"}, {"--", "--"}},
                      FileCase{"one_station", "GV", {"--", "0007"}, {"--", "0007"}},
                      // The header's columns 8-9 say "80": it is no station and stays first.
                      FileCase{"job_code_80", "80", {"0002", "0001"}, {"0001", "0002"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sort80, SortsMoreStationsThanTheListHoldsAndLosesNone) {
  constexpr int count = 812;
  std::vector<Record> file = project_start();
  for (int k = 0; k < count; ++k) file.push_back(station(std::to_string(9000 - 7 * k), "S"));
  file.push_back(other("90", "0001"));
  write_file(file);
  EXPECT_EQ(sort80(form), 1);
  EXPECT_EQ(kit::note_text().rfind("Sorting is complete. 812 station records by SSN", 0), 0u)
      << kit::note_text();
  EXPECT_EQ(st_sort.size(), static_cast<std::size_t>(count));
  const std::vector<std::string> after = records();
  ASSERT_EQ(after.size(), file.size());
  for (int k = 0; k < count; ++k)
    ASSERT_EQ(ssn_of(after[4 + k]), std::to_string(9000 - 7 * (count - 1 - k))) << k;
  EXPECT_EQ(after.back(), std::string(file.back().text()));
}

TEST_F(Sort80, AWriteBackThatFailsIsSaidAndClaimsNoSuccess) {
  write_file([] {
    std::vector<Record> file = project_start();
    file.push_back(station("0002", "B"));
    file.push_back(station("0001", "A"));
    return file;
  }());
  // The same file opened for reading only: every write fails.
  std::FILE* read_only = std::fopen(dir.file("temp").c_str(), "rb");
  ASSERT_NE(read_only, nullptr);
  std::FILE* writable = tempf;
  tempf = read_only;
  EXPECT_EQ(sort80(form), 1);
  tempf = writable;
  std::fclose(read_only);
  EXPECT_EQ(error_text(), "Cannot write the sorted station records into the working file");
  EXPECT_EQ(row(24), "") << "no success text";
  EXPECT_EQ(codes_and_ssns(records()),
            (std::vector<std::string>{"--", "--", "--", "--", "0002", "0001"}));
}

}  // namespace
