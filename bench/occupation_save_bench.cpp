// Saving a new occupation into working files of 1,000, 10,000 and 100,000 records, beside
// its floor: one read and one write of the bytes the insertion moves. And the same save with
// its rollback journal (the bytes it moves written to the journal and flushed first, the
// working file flushed at its end) beside the save without it. The save is
// save_occupation, the part of save_data that works on the working file: the key search,
// the insertion of the group before the first station record, the search for the station's
// "*80*" and its insertion after the last one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "beside_floor.hpp"
#include "floors.hpp"
#include "program/state.hpp"
#include "read_calls.hpp"
#include "records/record.hpp"
#include "scratch_files.hpp"
#include "workfile/occupation_save.hpp"
#include "workfile/working_file_change.hpp"

namespace {

using bench::ScratchWorkingFile;

// A new occupation (two comment lines) of a station the file does not hold yet.
OccupationRecords new_occupation() {
  OccupationRecords r;
  r.occupation = Record::from_text("      *25*A001");
  r.comments = {Record::from_text("      *26*FIRST LINE"),
                Record::from_text("      *26*SECOND LINE")};
  r.start = Record::from_text("      *27*A0019603011230");
  r.end = Record::from_text("      *27*A0019603011530");
  r.station = Record::from_text("      *80*A001 NEW STATION");
  return r;
}

void BM_SaveNewOccupation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const std::size_t size = static_cast<std::size_t>(count) * REC_LEN;
  std::vector<char> original(size);
  if (!bench::read_fully(file.fd(), 0, original.data(), size)) return state.SkipWithError("read");
  const OccupationRecords occupation = new_occupation();
  // The group goes behind the four header records: every station record behind it moves.
  constexpr off_t AT = 4 * REC_LEN;
  const std::size_t moved = size - AT;
  const off_t shift = static_cast<off_t>(3 + occupation.comments.size()) * REC_LEN;
  std::vector<char> tail(moved);
  const auto reset = [&] {
    return std::fflush(file.get()) == 0 &&
           bench::write_fully(file.fd(), 0, original.data(), size) &&
           ::ftruncate(file.fd(), static_cast<off_t>(size)) == 0;
  };
  tempf = file.get();
  bench::run_beside_floor(
      state, [&] { return save_occupation(occupation, "", ""); },
      [&] {
        return bench::read_fully(file.fd(), AT, tail.data(), moved) &&
               bench::write_fully(file.fd(), AT + shift, tail.data(), moved);
      },
      // The file as it was, so that every save is of a new occupation.
      reset);
  // reads_per_save: the read calls of one more save, untimed.
  if (reset()) {
    state.counters["reads_per_save"] = static_cast<double>(
        bench::reads_made([&] { return save_occupation(occupation, "", ""); }));
  }
  tempf = nullptr;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(moved));
}
BENCHMARK(BM_SaveNewOccupation)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// x_unjournaled: the journaled save's time over the same save's without the journal.
void BM_SaveNewOccupationJournaled(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const std::size_t size = static_cast<std::size_t>(count) * REC_LEN;
  std::vector<char> original(size);
  if (!bench::read_fully(file.fd(), 0, original.data(), size)) return state.SkipWithError("read");
  const OccupationRecords occupation = new_occupation();
  const auto reset = [&] {
    return std::fflush(file.get()) == 0 &&
           bench::write_fully(file.fd(), 0, original.data(), size) &&
           ::ftruncate(file.fd(), static_cast<off_t>(size)) == 0;
  };
  tempf = file.get();
  bench::run_beside_floor(
      state,
      [&] {
        bind_working_file(file.get(), file.path());
        return save_occupation(occupation, "", "");
      },
      [&] {
        bind_working_file(nullptr, "");
        return save_occupation(occupation, "", "");
      },
      reset, "x_unjournaled");
  // reads_per_save: the read calls of one more journaled save, untimed.
  if (reset()) {
    bind_working_file(file.get(), file.path());
    state.counters["reads_per_save"] = static_cast<double>(
        bench::reads_made([&] { return save_occupation(occupation, "", ""); }));
  }
  bind_working_file(nullptr, "");
  tempf = nullptr;
}
BENCHMARK(BM_SaveNewOccupationJournaled)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
