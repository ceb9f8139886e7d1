// Deleting an occupation and renumbering a station in a working file of 100,000 records,
// beside their floor in the same run. The deletion takes the group behind the header out
// (and its station's "*80*" at the end): its floor is one read and one write of the bytes
// it moves; the deletion also reads the whole file first, for the station's other
// occupations and records, which the floor leaves out. The renumbering rewrites the
// station's records in their places after a scan of the whole file: its floor is one read
// of the file and one write of the records rewritten.
// Both without the journal (as BM_SaveNewOccupation), and with it beside them without it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "beside_floor.hpp"
#include "floors.hpp"
#include "program/state.hpp"
#include "records/record.hpp"
#include "scratch_files.hpp"
#include "workfile/occupation_listing.hpp"
#include "workfile/occupation_remove.hpp"
#include "workfile/occupation_save.hpp"
#include "workfile/station_renumber.hpp"
#include "workfile/working_file_change.hpp"

namespace {

using bench::ScratchWorkingFile;

OccupationRecords occupation_of_a001() {
  OccupationRecords r;
  r.occupation = Record::from_text("      *25*A001");
  r.comments = {Record::from_text("      *26*FIRST LINE")};
  r.start = Record::from_text("      *27*A0019603011230");
  r.end = Record::from_text("      *27*A0019603011530");
  r.station = Record::from_text("      *80*A001 NEW STATION");
  return r;
}

// The occupation as the list shows it, found once: the list is on the screen before the
// deletion is asked for.
OccupationEntry listed;

// A scratch file of `count` station records with the occupation of A001 put behind the
// header, its bytes kept to put back after every run.
struct Project {
  explicit Project(int count) : file(count) {
    tempf = file.get();
    ok = file.ok() && save_occupation(occupation_of_a001(), "", "");
    const Offset end = end_offset(tempf);
    bytes.resize(static_cast<std::size_t>(std::max(end, 0)));
    ok = ok && end > 0 && bench::read_fully(file.fd(), 0, bytes.data(), bytes.size());
    const std::vector<OccupationEntry> entries = list_occupations(tempf);
    ok = ok && !entries.empty();
    if (ok) listed = entries.front();
  }
  ~Project() {
    bind_working_file(nullptr, "");
    tempf = nullptr;
  }
  bool put_back() {
    return std::fflush(file.get()) == 0 &&
           bench::write_fully(file.fd(), 0, bytes.data(), bytes.size()) &&
           ::ftruncate(file.fd(), static_cast<off_t>(bytes.size())) == 0;
  }
  ScratchWorkingFile file;
  std::vector<char> bytes;
  bool ok = false;
};

bool delete_a001() {
  bool read = false;
  return remove_records(tempf, removal_of(tempf, listed, read)) && read;
}

bool renumber_a001() { return renumber_station(tempf, "A001", "A002").outcome == Renumbered::Done; }

void BM_DeleteOccupation(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)));
  if (!project.ok) return state.SkipWithError("scratch file");
  constexpr off_t AT = 4 * REC_LEN;  // the group's first record
  const std::size_t moved = project.bytes.size() - AT - 5 * REC_LEN;
  std::vector<char> tail(moved);
  bench::run_beside_floor(
      state, delete_a001,
      [&] {
        return bench::read_fully(project.file.fd(), AT + 4 * REC_LEN, tail.data(), moved) &&
               bench::write_fully(project.file.fd(), AT, tail.data(), moved);
      },
      [&] { return project.put_back(); });
}
BENCHMARK(BM_DeleteOccupation)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RenumberStation(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)));
  if (!project.ok) return state.SkipWithError("scratch file");
  std::vector<char> whole(project.bytes.size());
  bench::run_beside_floor(
      state, renumber_a001,
      [&] {
        // The scan's read, then the four records written where they stand.
        if (!bench::read_fully(project.file.fd(), 0, whole.data(), whole.size())) return false;
        for (const off_t at : {4, 6, 7}) {
          if (!bench::write_fully(project.file.fd(), at * REC_LEN, whole.data() + at * REC_LEN,
                                  REC_LEN))
            return false;
        }
        return bench::write_fully(project.file.fd(), static_cast<off_t>(whole.size()) - REC_LEN,
                                  whole.data() + whole.size() - REC_LEN, REC_LEN);
      },
      [&] { return project.put_back(); });
}
BENCHMARK(BM_RenumberStation)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// x_unjournaled: with the journal over the same change without it.
template <bool (*Change)()>
void BM_Journaled(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)));
  if (!project.ok) return state.SkipWithError("scratch file");
  bench::run_beside_floor(
      state,
      [&] {
        bind_working_file(project.file.get(), project.file.path());
        return Change();
      },
      [&] {
        bind_working_file(nullptr, "");
        return Change();
      },
      [&] { return project.put_back(); }, "x_unjournaled");
}
BENCHMARK(BM_Journaled<delete_a001>)
    ->Name("BM_DeleteOccupationJournaled")
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Journaled<renumber_a001>)
    ->Name("BM_RenumberStationJournaled")
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
