// The callbacks' own work on the working file, each beside its floor:
//   BM_RewriteOccupation  an occupation brought back and saved again, rewritten in its own
//                         slots (the key search, the group, the station's "*80*" behind it);
//                         floor: one read of the working file.
//   BM_SortStations       sort80 of 700 "*80*" records in reverse order of their SSN;
//                         floor: one read of the working file and one write of the 700
//                         records.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "beside_floor.hpp"
#include "callbacks/callbacks.hpp"
#include "floors.hpp"
#include "kit_testing/script_session.hpp"
#include "program/state.hpp"
#include "records/record.hpp"
#include "scratch_files.hpp"
#include "workfile/occupation_save.hpp"

namespace {

using bench::ScratchWorkingFile;

std::vector<char> whole_file(const ScratchWorkingFile& file, std::size_t size) {
  std::vector<char> bytes(size);
  if (!bench::read_fully(file.fd(), 0, bytes.data(), size)) bytes.clear();
  return bytes;
}

bool put_back(const ScratchWorkingFile& file, const std::vector<char>& bytes) {
  return std::fflush(file.get()) == 0 &&
         bench::write_fully(file.fd(), 0, bytes.data(), bytes.size()) &&
         ::ftruncate(file.fd(), static_cast<off_t>(bytes.size())) == 0;
}

bool put_record(const ScratchWorkingFile& file, int slot, const std::string& text) {
  return bench::write_fully(file.fd(), static_cast<off_t>(slot) * REC_LEN,
                            Record::from_text(text).c_str(), REC_LEN);
}

void BM_RewriteOccupation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ScratchWorkingFile file(count);
  if (!file.ok()) return state.SkipWithError("scratch file");
  // One occupation of station Z004 (one comment line) behind the header records, and its
  // "*80*" the last record of the file, so that every record is read once.
  if (!put_record(file, 4, "      *25*Z004") || !put_record(file, 5, "      *26*A COMMENT") ||
      !put_record(file, 6, "      *27*Z0049603011230") ||
      !put_record(file, 7, "      *27*Z0049603011530") ||
      !put_record(file, count - 1, "      *80*Z004 STATION")) {
    return state.SkipWithError("group");
  }
  const std::size_t size = static_cast<std::size_t>(count) * REC_LEN;
  const std::vector<char> original = whole_file(file, size);
  if (original.empty()) return state.SkipWithError("read");
  OccupationRecords r;
  r.occupation = Record::from_text("      *25*Z004X");
  r.comments = {Record::from_text("      *26*THE COMMENT CORRECTED")};
  r.start = Record::from_text("      *27*Z0049603011230 1.523");
  r.end = Record::from_text("      *27*Z0049603011530 1.523");
  r.station = Record::from_text("      *80*Z004 STATION RENAMED");
  std::vector<char> buffer(size);
  tempf = file.get();
  bench::run_beside_floor(
      state, [&] { return save_occupation(r, "960301", "1230"); },
      [&] { return bench::read_fully(file.fd(), 0, buffer.data(), size); },
      [&] { return put_back(file, original); });
  tempf = nullptr;
}
BENCHMARK(BM_RewriteOccupation)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_SortStations(benchmark::State& state) {
  constexpr int STATIONS = 700;
  ScratchWorkingFile file(4 + STATIONS);
  if (!file.ok()) return state.SkipWithError("scratch file");
  for (int i = 0; i < STATIONS; ++i) {
    const std::string ssn = std::to_string(10000 + STATIONS - i).substr(1);
    if (!put_record(file, 4 + i, "      *80*" + ssn + " STATION " + ssn)) {
      return state.SkipWithError("stations");
    }
  }
  const std::size_t size = static_cast<std::size_t>(4 + STATIONS) * REC_LEN;
  const std::vector<char> original = whole_file(file, size);
  if (original.empty()) return state.SkipWithError("read");
  kit_testing::ScriptSession session;
  if (!session.started()) return state.SkipWithError("kit");
  std::snprintf(sortfrm.sort_key, sizeof sortfrm.sort_key, "%s", "SSN");
  std::vector<char> buffer(size);
  const std::size_t run = static_cast<std::size_t>(STATIONS) * REC_LEN;
  tempf = file.get();
  bench::run_beside_floor(
      state, [&] { return sort80(nullptr) == 1 && !std::ferror(tempf); },
      [&] {
        return bench::read_fully(file.fd(), 0, buffer.data(), size) &&
               bench::write_fully(file.fd(), 4 * REC_LEN, buffer.data() + 4 * REC_LEN, run);
      },
      [&] { return put_back(file, original); });
  tempf = nullptr;
}
BENCHMARK(BM_SortStations)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
