// The drawn views of a project of 5,000 occupations of 2,000 stations: the working file
// read through the check's one pass and Stations - Map (all stations, braille) and
// Occupation - Timeline (its first day) drawn into their windows, beside one plain
// sequential read of the same file (read_through); and the check's pass alone over the same
// file, the part of both views' figures that is the check's.
#include <benchmark/benchmark.h>

#include "beside_floor.hpp"
#include "floors.hpp"
#include "kit/window.hpp"
#include "scratch_files.hpp"
#include "scratch_project.hpp"
#include "views/map_drawing.hpp"
#include "views/project_picture.hpp"
#include "views/timeline_drawing.hpp"
#include "views/working_file_check.hpp"
#include "workfile/working_file.hpp"

namespace {

// 5,000 occupation groups of four records, the header, the receivers and the stations.
constexpr int PROJECT_RECORDS = 5000 * 4 + 4 + bench::PROJECT_RECEIVERS + bench::PROJECT_STATIONS;

template <class Draw>
void bench_view(benchmark::State& state, Draw draw) {
  bench::ScratchWorkingFile file(0);
  if (!file.ok() || !bench::fill_project(file.get(), PROJECT_RECORDS))
    return state.SkipWithError("file");
  kit::Window window(1, 0, 23, 80, kit::LA_REVERSE, kit::BDR_DOUBLE);
  long read = 0;
  bench::run_beside_floor(
      state,
      [&] {
        const auto picture = picture_of_working_file(file.get());
        return picture && draw(*picture, window);
      },
      [&] { return bench::read_through(file.fd(), read) && read > 0; });
  benchmark::DoNotOptimize(read);
}

void BM_StationMap(benchmark::State& state) {
  bench_view(state, [](const ProjectPicture& picture, kit::Window& window) {
    const StationMap map(picture.stations, 19, 78, true);
    map.draw({kit::ATT_OWN, kit::LA_PROMPT, kit::LA_SELCHAR, kit::LA_FIELD_HI})
        .draw(window, 1, 0, kit::ATT_OWN);
    return map.drawn() == bench::PROJECT_STATIONS;
  });
}
BENCHMARK(BM_StationMap)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OccupationTimeline(benchmark::State& state) {
  bench_view(state, [](const ProjectPicture& picture, kit::Window& window) {
    const TimelineDates dates(picture);
    if (dates.empty()) return false;
    const TimelineDay day = dates.day(0);
    draw_timeline(window, day, 0, timeline_view(day, window.inner_cols()));
    return true;
  });
}
BENCHMARK(BM_OccupationTimeline)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ViewsCheckPass(benchmark::State& state) {
  bench::ScratchWorkingFile file(0);
  if (!file.ok() || !bench::fill_project(file.get(), PROJECT_RECORDS))
    return state.SkipWithError("file");
  long read = 0;
  bench::run_beside_floor(
      state, [&] { return check_working_file(file.get()).has_value(); },
      [&] { return bench::read_through(file.fd(), read) && read > 0; });
  benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_ViewsCheckPass)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
