#pragma once
// Occupation - Timeline as a drawing: one date's occupations, one row per station occupied
// that day (in the order first met), one column per quarter hour of UTC (the hour numbers on
// the top row), each occupation a bar labelled with its session letter and receiver; a
// clash in the error colour, a session across 0000 UTC run to the right edge with ">".
#include <cstdint>
#include <string>
#include <vector>

#include "kit/grid_view.hpp"
#include "kit/window.hpp"
#include "views/project_picture.hpp"

struct TimelineDay {
  std::string date;
  std::vector<std::string> stations;
  std::vector<const PictureOccupation*> occupations;  // by station row, then start
  std::vector<int> row_of;                            // each occupation's station row
};

inline constexpr int TIMELINE_LABEL = 5;      // "0001 "
inline constexpr int TIMELINE_QUARTERS = 96;  // columns of a day
inline constexpr int TIMELINE_ROWS = 20;      // station rows under the hour row

// The project's dates in order; each date's day made when it is shown.
class TimelineDates {
 public:
  // `picture` (made by picture_of_working_file or picture_of_records) outlives the dates.
  explicit TimelineDates(const ProjectPicture& picture);
  std::size_t size() const { return starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  TimelineDay day(std::size_t index) const;

 private:
  const ProjectPicture& picture_;
  std::vector<std::uint32_t> places_;  // of the occupations with a date, by date, then place
  std::vector<std::uint32_t> starts_;  // where each date begins in places_, and the end
};

// The grid of a day as a window of `cols` cells across shows it.
kit::GridView timeline_view(const TimelineDay& day, int cols);
// Draws the part of the day `view` shows into the window's inside, occupation `cursor`
// highlighted.
void draw_timeline(kit::Window& window, const TimelineDay& day, int cursor,
                   const kit::GridView& view);
