// The order of sortlist on 10,000 stations, many of them with equal keys, against the
// comparison it made before: a text of each whole entry built for every comparison. The
// entries that end inside their key take a comparison of their own; 2,000 show it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "callbacks/station_sort.hpp"
#include "records/record_tables.hpp"
#include "station_records.hpp"

namespace {

// The exchange loop with the comparison it had, kept as the reference.
void sort_as_before(std::vector<StationSort>& entries, Column column) {
  const int index = static_cast<int>(entries.size());
  for (int i = 0; i < index - 1; ++i) {
    for (int j = i + 1; j < index; ++j) {
      if (column_text(entries[j].full80, column) < column_text(entries[i].full80, column))
        std::swap(entries[i], entries[j]);
    }
  }
}

// `count` stations drawn from `serials` serial numbers and 40 names (prefixes of each other,
// small letters, blanks): most keys are shared by several entries. With `cut`, every 29th
// entry ends (a NUL) somewhere inside the columns `key`.
std::vector<StationSort> many_stations(std::size_t count, unsigned serials, bool cut, Column key) {
  const std::vector<std::string> words = {"", "A", "AB", "ABC", "A B", "ab", "Ab", " A", "Z", "ZZ"};
  std::mt19937 random(16);
  std::vector<StationSort> entries(count);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const unsigned ssn = random() % serials;
    std::string ssn_text = std::to_string(10000 + ssn * 7).substr(1);
    if (ssn % 5 == 0) ssn_text[0] = ' ';
    const std::string name = words[random() % words.size()] + " " + std::to_string(random() % 4);
    const Record r = station_records::station(ssn_text, name);
    std::memcpy(entries[k].full80, r.c_str(), REC_LEN);
    if (cut && k % 29 == 0) entries[k].full80[key.first - 1 + random() % key.width] = '\0';
  }
  return entries;
}

struct OrderCase {
  const char* name;
  const char* key;
  Column column;
  std::size_t count;
  unsigned serials;
  bool cut;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SortListOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortListOrder, IsTheOrderOfTheFormerComparison) {
  const OrderCase& c = GetParam();
  const std::vector<StationSort> stations = many_stations(c.count, c.serials, c.cut, c.column);
  std::vector<StationSort> want = stations;
  sort_as_before(want, c.column);
  std::vector<StationSort> got = stations;
  sortlist(got.data(), static_cast<int>(got.size()), c.key);
  ASSERT_EQ(got.size(), want.size());
  std::size_t differ = 0;
  for (std::size_t k = 0; k < got.size(); ++k) {
    if (std::memcmp(got[k].full80, want[k].full80, sizeof got[k].full80) == 0) continue;
    if (differ++ == 0)
      ADD_FAILURE() << "entry " << k << " differs:\n  got:  " << got[k].full80
                    << "\n  want: " << want[k].full80;
  }
  EXPECT_EQ(differ, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SortListOrder,
    ::testing::Values(
        OrderCase{"by_ssn", "SSN", station_layout::ssn, 10000, 300, false},
        OrderCase{"by_name", "STATION NAME", station_layout::stat_name, 10000, 300, false},
        OrderCase{"by_ssn_some_cut", "SSN", station_layout::ssn, 2000, 300, true},
        OrderCase{"by_name_some_cut", "STATION NAME", station_layout::stat_name, 2000, 300, true},
        // A few keys, each shared by a thousand entries.
        OrderCase{"by_ssn_few_keys", "SSN", station_layout::ssn, 3000, 3, false},
        // Most keys of their own.
        OrderCase{"by_ssn_mostly_apart", "SSN", station_layout::ssn, 3000, 9999, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
