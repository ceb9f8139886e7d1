/*
 * Groups the occupations by date, lays one date out in station rows and draws the part of it that
 * is in view. The constructor sorts places into one array with the start of each date beside it; a
 * day is cut from that array when asked for, and its bars are ordered by row and start. The
 * drawing then takes the day, a cursor that indexes its occupations, and a grid view for the
 * scroll position. A day holds pointers into the picture, so the picture has to outlive it.
 */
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

TimelineDates::TimelineDates(const ProjectPicture& picture) : picture_(picture) {
  // The date key (below 2^32) and the occupation's place in one word.
  std::vector<std::uint64_t> by_date;
  by_date.reserve(picture.occupations.size());
  for (std::size_t i = 0; i < picture.occupations.size(); ++i) {
    const auto& key = picture.occupations[i].date_key;
    // The date in the high half makes a plain sort order by date, then by place in the file.
    // Occupations without a date are left out.
    if (key) by_date.push_back(static_cast<std::uint64_t>(*key) << 32 | i);
  }
  if (!std::is_sorted(by_date.begin(), by_date.end())) std::sort(by_date.begin(), by_date.end());
  places_.reserve(by_date.size());
  starts_.push_back(0);
  for (std::size_t k = 0; k < by_date.size(); ++k) {
    // With two occupations on the first date and one on the second, starts_ ends as 0, 2, 3: date
    // k covers starts_[k] up to starts_[k + 1]. With no dates it stays at the single 0, which
    // makes size() 0.
    if (k > 0 && by_date[k] >> 32 != by_date[k - 1] >> 32)
      starts_.push_back(static_cast<std::uint32_t>(k));
    places_.push_back(static_cast<std::uint32_t>(by_date[k] & 0xffffffffu));
  }
  if (!places_.empty()) starts_.push_back(static_cast<std::uint32_t>(places_.size()));
}

TimelineDay TimelineDates::day(std::size_t index) const {
  TimelineDay day;
  // The closing entry of starts_ makes index + 1 valid for the last date too; index itself must be
  // below size().
  const auto first = places_.begin() + starts_[index], last = places_.begin() + starts_[index + 1];
  day.date = picture_.occupations[*first].date;
  // Each SSN's row, in the order the stations are first met that day (an occupation's SSN is
  // all four of its columns, the check reading its records blank-filled, so that one group
  // is one text).
  constexpr std::uint32_t NO_ROW = UINT32_MAX;
  std::vector<std::uint32_t> row_of_group(picture_.ssn_groups, NO_ROW);
  // The occupations by row, then start, then place in the file.
  struct Bar {
    std::uint32_t row;
    int start;
    std::uint32_t place;
    bool operator<(const Bar& b) const {
      return row != b.row ? row < b.row : start != b.start ? start < b.start : place < b.place;
    }
  };
  std::vector<Bar> bars;
  bars.reserve(static_cast<std::size_t>(last - first));
  for (auto place = first; place != last; ++place) {
    const PictureOccupation& o = picture_.occupations[*place];
    // A reference into the table, so that a row given to a new station is found again by its later
    // occupations.
    std::uint32_t& row = row_of_group[o.ssn_group];
    if (row == NO_ROW) {
      row = static_cast<std::uint32_t>(day.stations.size());
      day.stations.emplace_back(o.ssn);
    }
    bars.push_back({row, o.start, *place});
  }
  if (!std::is_sorted(bars.begin(), bars.end())) std::sort(bars.begin(), bars.end());
  day.occupations.reserve(bars.size());
  day.row_of.reserve(bars.size());
  for (const Bar& bar : bars) {
    day.occupations.push_back(&picture_.occupations[bar.place]);
    day.row_of.push_back(static_cast<int>(bar.row));
  }
  return day;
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
  // An hour number takes two cells, so none starts in the last visible column.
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
    // The start rounds down and the end up to a quarter, at least one column wide. 0810 to 0850 is
    // 490 to 530 minutes: columns 32 to 35. 2300 to 0100 is 1380 to 1500: columns 92 to 99, past
    // the day's 96.
    const int to = std::max(from + 1, o.end < 0 ? from + 1 : (o.end + 14) / 15);
    const bool goes_on = to > TIMELINE_QUARTERS;
    const int att = static_cast<int>(i) == cursor ? kit::LA_FIELD_HI
                    : o.in_error                  ? error_att()
                                                  : kit::LA_CHOICE;
    const std::string label = o.session.str() + o.receiver.str();
    for (int q = std::max(from, first); q < std::min(to, last); ++q) {
      // Counted from the bar's true start, not from the screen edge: scrolled right, the label
      // loses its first characters.
      const int k = q - from;
      char32_t ch = k < static_cast<int>(label.size()) ? static_cast<char32_t>(label[k])
                                                       : (utf8 ? U'\u2500' : U'=');
      if (goes_on && q == TIMELINE_QUARTERS - 1) ch = U'>';
      w.put(1 + row - top, TIMELINE_LABEL + q - first, ch, att);
    }
  }
}
