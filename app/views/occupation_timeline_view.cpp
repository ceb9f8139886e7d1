// Occupation - Timeline: one date's occupations against UTC, one row per station occupied
// that day, one column per quarter hour; Left and Right step through the project's dates,
// Up and Down through the occupations, Enter opens the one under the cursor, Esc goes back.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/finding_target.hpp"
#include "views/project_picture.hpp"
#include "views/view_texts.hpp"

namespace {

constexpr int LABEL = 5;      // "0001 "
constexpr int QUARTERS = 72;  // columns shown: 18 hours
constexpr int DAY = 96;       // quarter hours of a day
constexpr int ROWS = 19;      // station rows under the hour row

struct Day {
  std::string date;
  std::vector<std::string> stations;                  // in the order first met that day
  std::vector<const PictureOccupation*> occupations;  // by station row, then start
  std::vector<int> row_of;                            // each occupation's station row
};

std::vector<Day> days_of(const ProjectPicture& picture) {
  std::map<long, Day> days;
  for (const PictureOccupation& o : picture.occupations) {
    if (!o.date_key) continue;
    Day& day = days[*o.date_key];
    day.date = o.date;
    day.occupations.push_back(&o);
  }
  std::vector<Day> out;
  for (auto& [key, day] : days) {
    for (const PictureOccupation* o : day.occupations)
      if (std::find(day.stations.begin(), day.stations.end(), o->ssn) == day.stations.end())
        day.stations.push_back(o->ssn);
    const auto row = [&day](const PictureOccupation* o) {
      return static_cast<int>(std::find(day.stations.begin(), day.stations.end(), o->ssn) -
                              day.stations.begin());
    };
    std::stable_sort(day.occupations.begin(), day.occupations.end(), [&](auto* a, auto* b) {
      return row(a) != row(b) ? row(a) < row(b) : a->start < b->start;
    });
    for (const PictureOccupation* o : day.occupations) day.row_of.push_back(row(o));
    out.push_back(std::move(day));
  }
  return out;
}

int error_att() {
  return kit::monochrome() ? kit::raw_attr(0x7F)
                           : kit::raw_attr(kit::make_attr(kit::WHITE, kit::RED));
}

// The day drawn with its rows from `top` and its columns from quarter hour `first`.
void draw_day(kit::Window& w, const Day& day, int cursor, int top, int first) {
  const bool utf8 = kit::wn_utf8();
  w.clear();
  const auto count = [](std::size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  const std::string title = " Timeline " + day.date + ": " + count(day.stations.size(), "station") +
                            ", " + count(day.occupations.size(), "occupation") + " ";
  kit::sw_title(title.c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, &w);
  w.draw_frame();
  w.put_text(0, 0, "UTC");
  for (int q = first; q < first + QUARTERS && q < DAY; ++q) {
    const int col = LABEL + q - first;
    if (q % 4 == 0) {
      char hour[12];
      std::snprintf(hour, sizeof hour, "%02d", q / 4);
      w.put_text(0, col, hour);
    }
  }
  for (int r = top; r < static_cast<int>(day.stations.size()) && r < top + ROWS; ++r) {
    w.put_text(1 + r - top, 0, day.stations[static_cast<std::size_t>(r)]);
    for (int q = first; q < first + QUARTERS && q < DAY; ++q)
      if (q % 4 == 0) w.put(1 + r - top, LABEL + q - first, utf8 ? U'\u00B7' : U'.');
  }
  for (std::size_t i = 0; i < day.occupations.size(); ++i) {
    const PictureOccupation& o = *day.occupations[i];
    const int row = day.row_of[i] - top;
    if (row < 0 || row >= ROWS || o.start < 0) continue;
    const int from = o.start / 15;
    const int to = std::max(from + 1, o.end < 0 ? from + 1 : (o.end + 14) / 15);
    const bool goes_on = to > DAY;
    const int att = static_cast<int>(i) == cursor ? kit::LA_FIELD_HI
                    : o.in_error                  ? error_att()
                                                  : kit::LA_CHOICE;
    const std::string label = o.session + o.receiver;
    for (int q = from; q < std::min(to, DAY); ++q) {
      const int col = LABEL + q - first;
      if (q < first || q >= first + QUARTERS) continue;
      const int k = q - from;
      char32_t ch = k < static_cast<int>(label.size()) ? static_cast<char32_t>(label[k])
                                                       : (utf8 ? U'\u2500' : U'=');
      if (goes_on && q == DAY - 1) ch = U'>';
      w.put(1 + row, col, ch, att);
    }
  }
}

}  // namespace

std::int16_t timeline_func(Form* fmp) {
  std::size_t day_index = 0;
  int cursor = 0;
  for (;;) {
    const auto picture = picture_of_working_file(tempf);
    if (!picture) {
      report_failure(fmp, "Cannot read the working file: the timeline cannot be drawn");
      return 0;
    }
    const std::vector<Day> days = days_of(*picture);
    if (days.empty()) {
      report_failure(fmp, "The project has no occupation with a date to draw");
      return 0;
    }
    std::unique_ptr<kit::Window, void (*)(kit::Window*)> window(
        kit::wn_def(1, 0, 23, 80, kit::LA_REVERSE, kit::_bdr_dln), kit::wn_free);
    if (!window) {
      report_failure(fmp, "The timeline cannot be shown");
      return 0;
    }
    window->up();
    StatusLine line(fmp, "");
    int top = 0, first = 0;
    bool open = false;
    day_index = std::min(day_index, days.size() - 1);
    while (!open) {
      const Day& day = days[day_index];
      cursor = std::clamp(cursor, 0, static_cast<int>(day.occupations.size()) - 1);
      const PictureOccupation& o = *day.occupations[static_cast<std::size_t>(cursor)];
      // The cursor's row and the start of its bar in view.
      const int row = day.row_of[static_cast<std::size_t>(cursor)];
      if (row < top) top = row;
      if (row >= top + ROWS) top = row - ROWS + 1;
      const int q = std::max(o.start, 0) / 15;
      if (q < first || q >= first + QUARTERS - 8) first = std::clamp(q - 8, 0, DAY - QUARTERS);
      draw_day(*window, day, cursor, top, first);
      line.replace((occupation_line(o) + "  Left/Right: date").c_str());
      const int key = kit::ki();
      if (key == kit::K_ESC) return 0;
      if (key == kit::K_ENTER) open = true;
      else if (key == kit::K_UP && cursor > 0) --cursor;
      else if (key == kit::K_DOWN && cursor + 1 < static_cast<int>(day.occupations.size()))
        ++cursor;
      else if (key == kit::K_LEFT && day_index > 0) --day_index, cursor = 0, top = 0;
      else if (key == kit::K_RIGHT && day_index + 1 < days.size()) ++day_index, cursor = 0, top = 0;
      else kit::beep();
    }
    const PictureOccupation& o = *days[day_index].occupations[static_cast<std::size_t>(cursor)];
    Finding target;
    target.ssn = o.ssn;
    target.session = o.session;
    target.date = o.date;
    line.give_back();
    window.reset();
    open_finding(target, fmp);
  }
}
