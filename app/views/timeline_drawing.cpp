#include "views/timeline_drawing.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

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
  // The occupations with a date by date, each date's in the order of the file: the date key
  // (below 2^32) and the occupation's place in one word.
  std::vector<std::uint64_t> by_date;
  by_date.reserve(picture.occupations.size());
  for (std::size_t i = 0; i < picture.occupations.size(); ++i) {
    const auto& key = picture.occupations[i].date_key;
    if (key) by_date.push_back(static_cast<std::uint64_t>(*key) << 32 | i);
  }
  if (!std::is_sorted(by_date.begin(), by_date.end())) std::sort(by_date.begin(), by_date.end());
  std::vector<TimelineDay> out;
  // A day's occupations by station row (the order the stations are first met that day),
  // then start, then place in the file.
  struct Bar {
    std::uint32_t row;
    int start;
    std::uint32_t place;
    bool operator<(const Bar& b) const {
      return row != b.row ? row < b.row : start != b.start ? start < b.start : place < b.place;
    }
  };
  std::vector<Bar> bars;
  // Each SSN's row on the day being made (an occupation's SSN is all four of its columns,
  // the check reading its records blank-filled, so that one group is one text).
  struct Row {
    std::size_t day;
    std::uint32_t row;
  };
  std::vector<Row> row_of_group(picture.ssn_groups, {SIZE_MAX, 0});
  for (std::size_t first = 0; first < by_date.size();) {
    std::size_t last = first;
    while (last < by_date.size() && by_date[last] >> 32 == by_date[first] >> 32) ++last;
    const std::size_t day_index = out.size();
    TimelineDay& day = out.emplace_back();
    day.date = picture.occupations[by_date[first] & 0xffffffffu].date;
    bars.clear();
    for (std::size_t k = first; k < last; ++k) {
      const auto place = static_cast<std::uint32_t>(by_date[k] & 0xffffffffu);
      const PictureOccupation& o = picture.occupations[place];
      const auto fresh = static_cast<std::uint32_t>(day.stations.size());
      Row& r = row_of_group[o.ssn_group];
      if (r.day != day_index) r = {day_index, fresh};
      const std::uint32_t row = r.row;
      if (row == fresh) day.stations.emplace_back(o.ssn);
      bars.push_back({row, o.start, place});
    }
    if (!std::is_sorted(bars.begin(), bars.end())) std::sort(bars.begin(), bars.end());
    day.occupations.reserve(bars.size());
    day.row_of.reserve(bars.size());
    for (const Bar& bar : bars) {
      day.occupations.push_back(&picture.occupations[bar.place]);
      day.row_of.push_back(static_cast<int>(bar.row));
    }
    first = last;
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
    const std::string label = o.session.str() + o.receiver.str();
    for (int q = std::max(from, first); q < std::min(to, last); ++q) {
      const int k = q - from;
      char32_t ch = k < static_cast<int>(label.size()) ? static_cast<char32_t>(label[k])
                                                       : (utf8 ? U'\u2500' : U'=');
      if (goes_on && q == TIMELINE_QUARTERS - 1) ch = U'>';
      w.put(1 + row - top, TIMELINE_LABEL + q - first, ch, att);
    }
  }
}
