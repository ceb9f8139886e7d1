// The station sort's own ordering, beside its floor:
//   BM_SortStationEntries  sortlist of 9,999 station records by SSN or by station name
//                          (by_name), shuffled or in reverse order (reversed); floor: the same
//                          exchange loop over the same records by the same columns, compared
//                          with memcmp. x_std_sort gives the time over std::stable_sort of
//                          the same records by the same columns, for scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "beside_floor.hpp"
#include "callbacks/station_sort.hpp"
#include "records/record.hpp"
#include "records/record_tables.hpp"

namespace {

constexpr int STATIONS = 9999;

// The stations numbered 0001 on, named STATION and their number: shuffled, or in reverse.
std::vector<StationSort> stations(bool reversed) {
  std::vector<StationSort> entries(STATIONS);
  for (int i = 0; i < STATIONS; ++i) {
    const std::string ssn = std::to_string(10000 + i + 1).substr(1);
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

// The floor: the exchange loop of sortlist with nothing but memcmp of the key's columns.
template <Column KEY>
void plain_exchange_sort(std::vector<StationSort>& entries) {
  constexpr auto at = static_cast<std::size_t>(KEY.first - 1);
  constexpr auto width = static_cast<std::size_t>(KEY.width);
  const std::size_t n = entries.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::memcmp(entries[j].full80 + at, entries[i].full80 + at, width) < 0)
        std::swap(entries[i], entries[j]);
}

void BM_SortStationEntries(benchmark::State& state) {
  const bool by_name = state.range(0) == 1;
  const char* key = by_name ? "STATION NAME" : "SSN";
  const Column column = by_name ? station_layout::stat_name : station_layout::ssn;
  const std::vector<StationSort> original = stations(state.range(1) == 1);
  std::vector<StationSort> entries = original;
  bench::run_beside_floor(
      state,
      [&] {
        sortlist(entries.data(), static_cast<int>(entries.size()), key);
        return std::is_sorted(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
          return column_text(a.full80, column) < column_text(b.full80, column);
        });
      },
      [&] {
        if (by_name) plain_exchange_sort<station_layout::stat_name>(entries);
        else plain_exchange_sort<station_layout::ssn>(entries);
        return true;
      },
      [&] {
        entries = original;
        return true;
      });
  // The std::stable_sort beside them, once: the exchange loop is kept for its order.
  double stable_seconds = 0;
  auto stable = [&] {
    const auto at = static_cast<std::size_t>(column.first - 1);
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
      return std::memcmp(a.full80 + at, b.full80 + at, static_cast<std::size_t>(column.width)) < 0;
    });
    return true;
  };
  bench::timed(stable, stable_seconds);
  const double op_seconds = state.counters["floor_us"] * state.counters["x_floor"] / 1e6;
  state.counters["x_std_sort"] = stable_seconds > 0 ? op_seconds / stable_seconds : 0;
}
BENCHMARK(BM_SortStationEntries)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"by_name", "reversed"})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
