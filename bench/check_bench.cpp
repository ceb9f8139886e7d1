// The project check over a working file shaped as a project, beside one plain sequential
// read of the same file (read_through: pread after pread, no record handled).
#include <benchmark/benchmark.h>

#include "beside_floor.hpp"
#include "check/project_check.hpp"
#include "floors.hpp"
#include "scratch_files.hpp"
#include "scratch_project.hpp"
#include "views/working_file_check.hpp"
#include "workfile/working_file.hpp"

namespace {

void BM_CheckWorkingFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench::ScratchWorkingFile file(0);
  if (!file.ok() || !bench::fill_project(file.get(), count)) return state.SkipWithError("file");
  std::size_t findings = 0;
  long read = 0;
  bench::run_beside_floor(
      state,
      [&] {
        const auto found = check_working_file(file.get());
        if (found) findings = found->size();
        return found.has_value();
      },
      [&] { return bench::read_through(file.fd(), read) && read > 0; });
  state.counters["findings"] = static_cast<double>(findings);
  benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_CheckWorkingFile)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same pass with no check in the table: what reading the records into the engine and
// keeping the stations' and receivers' facts costs before any check runs.
void BM_CheckEngineWithoutChecks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench::ScratchWorkingFile file(0);
  if (!file.ok() || !bench::fill_project(file.get(), count)) return state.SkipWithError("file");
  long read = 0;
  bench::run_beside_floor(
      state,
      [&] {
        ProjectCheck check(PositionKind::WorkingFileRecord, {});
        for (RecordScan scan(file.get()); scan.next();)
          check.feed(scan.text(), scan.offset() / REC_LEN + 1);
        return check.finish().empty() && !std::ferror(file.get());
      },
      [&] { return bench::read_through(file.fd(), read) && read > 0; });
  benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_CheckEngineWithoutChecks)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
