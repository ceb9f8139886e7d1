#include "views/timeline_drawing.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <unordered_map>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"

namespace {

int error_att() {
  return kit::monochrome() ? kit::raw_attr(0x7F)
                           : kit::raw_attr(kit::make_attr(kit::WHITE, kit::RED));
}

std::string count(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace

std::vector<TimelineDay> timeline_days(const ProjectPicture& picture) {
  std::map<long, TimelineDay> days;
  for (const PictureOccupation& o : picture.occupations) {
    if (!o.date_key) continue;
    TimelineDay& day = days[*o.date_key];
    day.date = o.date;
    day.occupations.push_back(&o);
  }
  std::vector<TimelineDay> out;
  out.reserve(days.size());
  for (auto& [key, day] : days) {
    // Each station's row, in the order first met; then the occupations by row and start.
    std::unordered_map<std::string_view, int> rows;
    std::vector<std::pair<std::pair<int, int>, const PictureOccupation*>> order;
    order.reserve(day.occupations.size());
    for (const PictureOccupation* o : day.occupations) {
      const auto [it, added] = rows.try_emplace(o->ssn, static_cast<int>(day.stations.size()));
      if (added) day.stations.push_back(o->ssn);
      order.push_back({{it->second, o->start}, o});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < order.size(); ++i) {
      day.occupations[i] = order[i].second;
      day.row_of.push_back(order[i].first.first);
    }
    out.push_back(std::move(day));
  }
  return out;
}

kit::GridView timeline_view(const TimelineDay& day, int cols) {
  return kit::GridView(TIMELINE_ROWS, cols - TIMELINE_LABEL, static_cast<int>(day.stations.size()),
                       TIMELINE_QUARTERS);
}

void draw_timeline(kit::Window& w, const TimelineDay& day, int cursor, const kit::GridView& view) {
  const bool utf8 = kit::wn_utf8();
  const int first = view.left(), top = view.top();
  const int last = std::min(first + view.cols_shown(), TIMELINE_QUARTERS);
  w.clear();
  const std::string title = " Timeline " + day.date + ": " + count(day.stations.size(), "station") +
                            ", " + count(day.occupations.size(), "occupation") + " ";
  kit::sw_title(title.c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, &w);
  w.draw_frame();
  w.put_text(0, 0, "UTC");
  for (int q = first; q < last - 1; ++q) {
    if (q % 4 != 0) continue;
    char hour[12];
    std::snprintf(hour, sizeof hour, "%02d", q / 4);
    w.put_text(0, TIMELINE_LABEL + q - first, hour);
  }
  const int rows = static_cast<int>(day.stations.size());
  for (int r = top; r < rows && r < top + view.rows_shown(); ++r) {
    w.put_text(1 + r - top, 0, day.stations[static_cast<std::size_t>(r)]);
    for (int q = first; q < last; ++q)
      if (q % 4 == 0) w.put(1 + r - top, TIMELINE_LABEL + q - first, utf8 ? U'\u00B7' : U'.');
  }
  for (std::size_t i = 0; i < day.occupations.size(); ++i) {
    const PictureOccupation& o = *day.occupations[i];
    const int row = day.row_of[i];
    if (row < top || row >= top + view.rows_shown() || o.start < 0) continue;
    const int from = o.start / 15;
    const int to = std::max(from + 1, o.end < 0 ? from + 1 : (o.end + 14) / 15);
    const bool goes_on = to > TIMELINE_QUARTERS;
    const int att = static_cast<int>(i) == cursor ? kit::LA_FIELD_HI
                    : o.in_error                  ? error_att()
                                                  : kit::LA_CHOICE;
    const std::string label = o.session + o.receiver;
    for (int q = std::max(from, first); q < std::min(to, last); ++q) {
      const int k = q - from;
      char32_t ch = k < static_cast<int>(label.size()) ? static_cast<char32_t>(label[k])
                                                       : (utf8 ? U'\u2500' : U'=');
      if (goes_on && q == TIMELINE_QUARTERS - 1) ch = U'>';
      w.put(1 + row - top, TIMELINE_LABEL + q - first, ch, att);
    }
  }
}
