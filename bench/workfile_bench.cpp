// The working-file operations on a file of many records: a scan from the start, an insert
// near the start (every record behind it moves one slot), an overwrite in place and a read
// at an offset.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kit_testing/temp_file.hpp"
#include "records/record.hpp"
#include "workfile/working_file.hpp"

namespace {

// A scratch working file of `count` records: the four header records, then stations.
class ScratchFile {
 public:
  explicit ScratchFile(int count) : file_(records(count)) {}

  std::FILE* get() const { return file_.get(); }
  bool ok() const { return file_.get() != nullptr; }
  // Cuts the file back to `count` records (after inserts made it longer).
  bool truncate(int count) {
    return std::fflush(get()) == 0 &&
           ::ftruncate(::fileno(get()), static_cast<off_t>(count) * REC_LEN) == 0;
  }

 private:
  static std::string records(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
      const std::string key = std::to_string(10000 + i % 10000).substr(1);
      const Record r = Record::from_text((i < 4 ? "      *12*" : "      *80*") + key + " STATION");
      bytes.append(r.c_str(), REC_LEN);
    }
    return bytes;
  }

  kit_testing::TempFile file_;
};

void BM_ScanWorkingFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  for (auto _ : state) {
    int stations = 0;
    for (RecordScan scan(file.get()); scan.next();) {
      if (is_record(scan.text(), "80") && columns_equal(scan.text(), 10, "9999", 4)) ++stations;
    }
    benchmark::DoNotOptimize(stations);
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetBytesProcessed(state.iterations() * count * REC_LEN);
}
BENCHMARK(BM_ScanWorkingFile)->Arg(1000)->Arg(10000);

// One record inserted behind the four header records: the whole tail moves one slot.
void BM_InsertNearStart(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const Record inserted = Record::from_text("      *25*0001");
  for (auto _ : state) {
    if (!insert_records(file.get(), 4 * REC_LEN, {&inserted, 1}))
      return state.SkipWithError("insert failed");
    state.PauseTiming();
    if (!file.truncate(count)) return state.SkipWithError("truncate failed");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (count - 4));  // records moved
}
BENCHMARK(BM_InsertNearStart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The occupation group of four records inserted at once behind the header.
void BM_InsertGroupNearStart(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  const Record group[] = {Record::from_text("      *25*0001"), Record::from_text("      *26*"),
                          Record::from_text("      *27*0001"), Record::from_text("      *27*0001")};
  for (auto _ : state) {
    if (!insert_records(file.get(), 4 * REC_LEN, group)) return state.SkipWithError("insert failed");
    state.PauseTiming();
    if (!file.truncate(count)) return state.SkipWithError("truncate failed");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (count - 4));
}
BENCHMARK(BM_InsertGroupNearStart)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Overwriting one slot in place, each time a different one across the file.
void BM_OverwriteInPlace(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchFile file(count);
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
  ScratchFile file(count);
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
