// The station sort's own ordering, beside its floor:
//   BM_SortStationEntries  sortlist of 9,999 station records by SSN or by station name
//                          (by_name), shuffled or in reverse order (reversed), each key its
//                          own or shared by some 33 stations (shared); floor: std::sort of
//                          the same records by the same columns, compared with memcmp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "beside_floor.hpp"
#include "callbacks/station_sort.hpp"
#include "records/record.hpp"
#include "records/record_tables.hpp"

namespace {

constexpr int STATIONS = 9999;

// The stations numbered 0001 on, named STATION and their number: shuffled, or in reverse.
// With `shared`, the numbers and names run through only 300 values, so that each key is
// shared by some 33 stations.
std::vector<StationSort> stations(bool reversed, bool shared) {
  std::vector<StationSort> entries(STATIONS);
  for (int i = 0; i < STATIONS; ++i) {
    const int number = shared ? i % 300 : i;
    const std::string ssn = std::to_string(10000 + number + 1).substr(1);
    const Record r = Record::from_text("      *80*" + ssn + " STATION " + ssn);
    std::memcpy(entries[i].full80, r.c_str(), REC_LEN);
  }
  if (reversed) {
    std::reverse(entries.begin(), entries.end());
  } else {
    std::mt19937 random(7);
    std::shuffle(entries.begin(), entries.end(), random);
  }
  return entries;
}

// The floor: std::sort of the records by the key's columns, nothing but memcmp between them.
void plain_sort(std::vector<StationSort>& entries, Column key) {
  const auto at = static_cast<std::size_t>(key.first - 1);
  const auto width = static_cast<std::size_t>(key.width);
  std::sort(entries.begin(), entries.end(), [&](const StationSort& a, const StationSort& b) {
    return std::memcmp(a.full80 + at, b.full80 + at, width) < 0;
  });
}

void BM_SortStationEntries(benchmark::State& state) {
  const bool by_name = state.range(0) == 1;
  const char* key = by_name ? "STATION NAME" : "SSN";
  const Column column = by_name ? station_layout::stat_name : station_layout::ssn;
  const std::vector<StationSort> original = stations(state.range(1) == 1, state.range(2) == 1);
  std::vector<StationSort> entries = original;
  bench::run_beside_floor(
      state,
      [&] {
        sortlist(entries.data(), static_cast<int>(entries.size()), key);
        return true;
      },
      [&] {
        plain_sort(entries, column);
        return true;
      },
      [&] {
        entries = original;
        return true;
      });
  sortlist(entries.data(), static_cast<int>(entries.size()), key);
  if (!std::is_sorted(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        return column_text(a.full80, column) < column_text(b.full80, column);
      }))
    state.SkipWithError("not sorted");
}
BENCHMARK(BM_SortStationEntries)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"by_name", "reversed", "shared"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
