// Occupation - Timeline: one date's occupations against UTC; Left and Right step through the
// project's dates, Up and Down through the occupations, Enter opens the one under the
// cursor through the key form's retrieval, Esc goes back.
#include <algorithm>
#include <memory>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/help.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/finding_target.hpp"
#include "views/project_picture.hpp"
#include "views/timeline_drawing.hpp"
#include "views/view_texts.hpp"
#include "views/view_window.hpp"

// Each turn of the outer loop reads the working file afresh, shows the timeline until Enter and
// opens the occupation, so that a change made there shows in the next drawing. Esc and the
// failures return 0.
std::int16_t timeline_func(Form* fmp) {
  // Kept outside the loop so that coming back from the form returns to the same place in the
  // timeline.
  std::size_t day_index = 0;
  int cursor = 0;
  for (;;) {
    const auto picture = picture_of_working_file(tempf);
    if (!picture) {
      report_failure(fmp, "Cannot read the working file: the timeline cannot be drawn");
      return 0;
    }
    const TimelineDates dates(*picture);
    if (dates.empty()) {
      report_failure(fmp, "The project has no occupation with a date to draw");
      return 0;
    }
    ViewWindow window = full_view_window();
    if (!window) {
      report_failure(fmp, "The timeline cannot be shown");
      return 0;
    }
    window->up();
    StatusLine line(fmp, "");
    // The file may hold fewer dates than at the last reading: index 4 with 3 dates left becomes 2.
    day_index = std::min(day_index, dates.size() - 1);
    TimelineDay day = dates.day(day_index);
    kit::GridView view = timeline_view(day, window->inner_cols());
    bool open = false;
    while (!open) {
      // The cursor is a position in the day, not a particular occupation: 5 becomes 2 when only 3
      // are left. The clamp needs a day with at least one.
      cursor = std::clamp(cursor, 0, static_cast<int>(day.occupations.size()) - 1);
      const PictureOccupation& o = *day.occupations[static_cast<std::size_t>(cursor)];
      // The cursor's row and the start of its bar in view, with some of the bar after it.
      view.follow(day.row_of[static_cast<std::size_t>(cursor)], std::max(o.start, 0) / 15, 16);
      draw_timeline(*window, day, cursor, view);
      line.replace(occupation_line(o).c_str());
      const int key = kit::ki();
      // The view is made from the day, so a new date replaces both, and the cursor starts again at
      // its first occupation.
      const auto to_day = [&](std::size_t index) {
        day_index = index;
        cursor = 0;
        day = dates.day(day_index);
        view = timeline_view(day, window->inner_cols());
      };
      if (key == kit::K_ESC) return 0;
      if (key == kit::K_ENTER) {
        open = true;
      } else if (key == kit::K_F1) {
        kit::show_help({"*TIMELINE"}, nullptr);
      } else if (key == kit::K_UP && cursor > 0) {
        --cursor;
      } else if (key == kit::K_DOWN && cursor + 1 < static_cast<int>(day.occupations.size())) {
        ++cursor;
      } else if (key == kit::K_LEFT && day_index > 0) {
        to_day(day_index - 1);
      } else if (key == kit::K_RIGHT && day_index + 1 < dates.size()) {
        to_day(day_index + 1);
      } else {
        // The limits are part of the conditions above, so an arrow at the first or last date or
        // occupation ends up here too.
        kit::beep();
      }
    }
    const PictureOccupation& o = *day.occupations[static_cast<std::size_t>(cursor)];
    Finding target;
    target.ssn = o.ssn;
    target.session = o.session;
    target.date = o.date;
    // The status line and the window go before the form opens; the next turn makes both anew.
    line.give_back();
    window.reset();
    open_finding(target, fmp);
  }
}
