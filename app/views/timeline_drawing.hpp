#pragma once
// Occupation - Timeline as a drawing: one date's occupations, one row per station occupied
// that day (in the order first met), one column per quarter hour of UTC (the hour numbers on
// the top row), each occupation a bar labelled with its session letter and receiver; a
// clash in the error colour, a session across 0000 UTC run to the right edge with ">".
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

// The project's dates in order, each with its occupations.
std::vector<TimelineDay> timeline_days(const ProjectPicture& picture);
// The grid of a day as a window of `cols` cells across shows it.
kit::GridView timeline_view(const TimelineDay& day, int cols);
// Draws the part of the day `view` shows into the window's inside, occupation `cursor`
// highlighted.
void draw_timeline(kit::Window& window, const TimelineDay& day, int cursor,
                   const kit::GridView& view);
