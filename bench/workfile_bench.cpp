// The working-file operations on files of many records, each beside its floor: a scan from
// the start for a key beside one read of the whole file, the insertion of an occupation
// group near the start beside one read and one write of the bytes it moves; and an
// overwrite in place and a read at an offset, on their own.
#include <benchmark/benchmark.h>

#include <vector>

#include "beside_floor.hpp"
#include "floors.hpp"
#include "records/record.hpp"
#include "scratch_files.hpp"
#include "workfile/occupation_search.hpp"
#include "workfile/working_file.hpp"

namespace {

using bench::ScratchWorkingFile;

// The whole file scanned for the station of a key that no record holds (find_station, as
// the key searches of a save look for one); the floor is one read(2) of the whole file.
void BM_ScanWorkingFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const std::size_t size = static_cast<std::size_t>(count) * REC_LEN;
  std::vector<char> whole(size);
  bench::run_beside_floor(
      state, [&] { return find_station(file.get(), "X999", 0) == -1; },
      [&] { return bench::read_fully(file.fd(), 0, whole.data(), size); });
  benchmark::DoNotOptimize(whole.data());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ScanWorkingFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// An occupation group (the "*25*", two "*26*" and both "*27*") inserted behind the four
// header records, so that every other record moves five slots; the floor is one read of
// the bytes behind the insertion point and one write of them five slots on.
void BM_InsertGroupNearStart(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const Record group[] = {Record::from_text("      *25*0001"), Record::from_text("      *26*"),
                          Record::from_text("      *26*"), Record::from_text("      *27*0001"),
                          Record::from_text("      *27*0001")};
  constexpr Offset AT = 4 * REC_LEN;
  const std::size_t moved = static_cast<std::size_t>(count - 4) * REC_LEN;
  const off_t shift = static_cast<off_t>(std::size(group)) * REC_LEN;
  std::vector<char> tail(moved);
  bench::run_beside_floor(
      state, [&] { return insert_records(file.get(), AT, group); },
      [&] {
        return bench::read_fully(file.fd(), AT, tail.data(), moved) &&
               bench::write_fully(file.fd(), AT + shift, tail.data(), moved);
      },
      [&] { return file.truncate(count); });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(moved));
}
BENCHMARK(BM_InsertGroupNearStart)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Overwriting one slot in place, each time a different one across the file.
void BM_OverwriteInPlace(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const Record record = Record::from_text("      *80*0001 REWRITTEN");
  int slot = 0;
  for (auto _ : state) {
    if (!write_at(file.get(), slot * REC_LEN, record)) return state.SkipWithError("write failed");
    slot = (slot + 7919) % count;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverwriteInPlace)->Arg(10000);

void BM_ReadAt(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  char buffer[REC_BUF];
  int slot = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(read_at(file.get(), slot * REC_LEN, buffer));
    slot = (slot + 7919) % count;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadAt)->Arg(10000);

}  // namespace
