/*
 * Projects the stations that have both coordinates onto a plane in metres, once, and draws them on
 * a character canvas through a view: a centre and a scale in metres per dot. show_all(), zoom()
 * and move() change only the view and the highlight; draw(), corner() and scale_bar() work from
 * them. dot_of() and at_dot() convert between plane and dots, where y grows upward in the plane
 * and downward on the screen.
 */
#include "views/map_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {
// A cell is twice as tall as it is wide: a dot's height in units of its width.
double dot_aspect(int across, int down) { return 2.0 * across / down; }
// The view of a single point (or of points at one place): this many metres a dot.
constexpr double SINGLE_POINT_METRES_PER_DOT = 50;
}  // namespace

std::string angle_text(double degrees, int degree_digits, char positive, char negative) {
  const char hemisphere = degrees < 0 ? negative : positive;
  // Rounding to whole seconds before the split lets the carry run through: 10.99999 degrees is
  // 39600 seconds, "11 00 00N", not 60 seconds.
  long seconds = std::lround(std::fabs(degrees) * 3600);
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld %02ld %02ld%c", degree_digits, seconds / 3600,
                seconds / 60 % 60, seconds % 60, hemisphere);
  return text;
}

StationMap::StationMap(const std::vector<PictureStation>& stations, int rows, int cols,
                       bool braille)
    : stations_(stations),
      rows_(rows),
      cols_(cols),
      braille_(braille),
      dots_across_(braille ? 2 : 1),
      dots_down_(braille ? 4 : 1) {
  std::vector<GeoPoint> positions;
  // The index in `stations` of each position. Stations without coordinates are skipped, so the two
  // numberings differ, and a Point carries the station's index.
  std::vector<int> which;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (!stations[i].lat || !stations[i].lon) continue;
    positions.push_back({*stations[i].lat, *stations[i].lon});
    which.push_back(static_cast<int>(i));
  }
  drawn_ = static_cast<int>(positions.size());
  // Without a centre there is no projection and no point, which show_all(), zoom(), move() and
  // corner() test for.
  if (const auto centre = centre_of(positions)) {
    projection_.emplace(*centre);
    for (std::size_t i = 0; i < positions.size(); ++i)
      points_.push_back({which[i], projection_->forward(positions[i])});
    highlight_ = which.front();
  }
  show_all();
}

void StationMap::show_all() {
  if (points_.empty()) return;
  double min_x = points_[0].xy.x, max_x = min_x, min_y = points_[0].xy.y, max_y = min_y;
  for (const Point& p : points_) {
    min_x = std::min(min_x, p.xy.x), max_x = std::max(max_x, p.xy.x);
    min_y = std::min(min_y, p.xy.y), max_y = std::max(max_y, p.xy.y);
  }
  view_centre_ = {(min_x + max_x) / 2, (min_y + max_y) / 2};
  // A margin of a dot or two around the outermost stations.
  const double across = std::max(cols_ * dots_across_ - 4, 1);
  // The aspect counts a dot's height in dot widths: 2 with one dot a cell, 1 in braille (2.0 * 2 /
  // 4). So 20 plain rows give 16 dots, worth 32.
  const double down = std::max(rows_ * dots_down_ - 4, 1) * dot_aspect(dots_across_, dots_down_);
  // The larger of the two scales, so that both extents fit.
  metres_per_dot_ = std::max((max_x - min_x) / across, (max_y - min_y) / down);
  // Stations at one place give 0, by which dot_of() would divide. The negated test catches NaN
  // too.
  if (!(metres_per_dot_ > 0.01)) metres_per_dot_ = SINGLE_POINT_METRES_PER_DOT;
}

void StationMap::zoom(bool in) {
  if (points_.empty()) return;
  for (const Point& p : points_)
    if (p.station == highlight_) view_centre_ = p.xy;
  // The floor keeps the scale above zero however often the user zooms in.
  metres_per_dot_ = in ? std::max(metres_per_dot_ / 2, 0.01) : metres_per_dot_ * 2;
}

void StationMap::highlight(int station) {
  for (const Point& p : points_)
    if (p.station == station) highlight_ = station;
}

// Moves the highlight to the nearest station in the direction (dx, dy), where a positive dy is up.
// A station within 45 degrees of the direction wins over any outside it, however near. Returns
// false, changing nothing, when no station lies ahead.
bool StationMap::move(int dx, int dy) {
  const Point* from = nullptr;
  for (const Point& p : points_)
    if (p.station == highlight_) from = &p;
  if (from == nullptr) return false;
  const Point* best = nullptr;
  bool best_in_cone = false;
  double best_distance = std::numeric_limits<double>::max();
  for (const Point& p : points_) {
    const double ex = p.xy.x - from->xy.x, ey = p.xy.y - from->xy.y;
    const double ahead = ex * dx + ey * dy;  // along the direction
    // Also drops the starting station itself and others at its place, for which this is 0.
    if (!(ahead > 0)) continue;
    const double aside = std::fabs(ex * dy - ey * dx);
    // With dx 1 and dy 0, a station 100 east and 60 north is in the cone; one 30 east and 40 north
    // is not, and loses although it is closer.
    const bool in_cone = aside <= ahead;
    const double distance = std::hypot(ex, ey);
    if ((in_cone && !best_in_cone) || (in_cone == best_in_cone && distance < best_distance)) {
      best = &p, best_in_cone = in_cone, best_distance = distance;
    }
  }
  if (best == nullptr) return false;
  highlight_ = best->station;
  // The highlight stays in view.
  const auto [x, y] = dot_of(best->xy);
  if (x < 0 || y < 0 || x >= cols_ * dots_across_ || y >= rows_ * dots_down_)
    view_centre_ = best->xy;
  return true;
}

// The view's centre falls in the middle of the dot grid. The result may lie outside the canvas, so
// callers test it. Flooring sends -0.5 to dot -1 rather than 0, and the clamp keeps far-off points
// within the range of long.
std::pair<long, long> StationMap::dot_of(MapPoint p) const {
  const double aspect = dot_aspect(dots_across_, dots_down_);
  const double x = (p.x - view_centre_.x) / metres_per_dot_ + (cols_ * dots_across_) / 2.0;
  const double y = (rows_ * dots_down_) / 2.0 - (p.y - view_centre_.y) / (metres_per_dot_ * aspect);
  const auto clamp = [](double v) { return std::clamp(v, -1e9, 1e9); };
  return {std::lround(std::floor(clamp(x))), std::lround(std::floor(clamp(y)))};
}

// The inverse of dot_of() before its flooring: whole numbers here are dot edges, not dot centres.
MapPoint StationMap::at_dot(double x, double y) const {
  const double aspect = dot_aspect(dots_across_, dots_down_);
  return {view_centre_.x + (x - (cols_ * dots_across_) / 2.0) * metres_per_dot_,
          view_centre_.y + ((rows_ * dots_down_) / 2.0 - y) * metres_per_dot_ * aspect};
}

kit::Canvas StationMap::draw(const MapStyle& style) const {
  kit::Canvas canvas(rows_, cols_, braille_);
  // 0: no findings, 1: a warning, 2: an error, 3: the highlight.
  const auto rank_of = [&](int station) {
    if (station == highlight_) return 3;
    const auto& worst = stations_[static_cast<std::size_t>(station)].worst;
    return !worst ? 0 : *worst == Severity::Error ? 2 : 1;
  };
  const int atts[] = {style.plain, style.warning, style.error, style.highlight};
  // Marks first, the stations with findings last so that they show over the others; each
  // rank in the stations' order.
  struct Mark {
    const Point* point;
    long x, y;  // its dot
    int att;
  };
  std::vector<Mark> order;
  order.reserve(points_.size());
  // Ranks are worked out once, as the passes below go over the points four times.
  std::vector<std::uint8_t> ranks(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i)
    ranks[i] = static_cast<std::uint8_t>(rank_of(points_[i].station));
  for (int rank = 0; rank < 4; ++rank) {
    for (std::size_t i = 0; i < points_.size(); ++i) {
      if (ranks[i] != rank) continue;
      const auto [x, y] = dot_of(points_[i].xy);
      order.push_back({&points_[i], x, y, atts[rank]});
    }
  }
  for (const Mark& m : order) {
    // A mark one dot outside is kept, since in braille one of its arms can still reach into the
    // view.
    if (m.x < -1 || m.y < -1 || m.x > canvas.dot_cols() || m.y > canvas.dot_rows()) continue;
    const int xi = static_cast<int>(m.x), yi = static_cast<int>(m.y);
    canvas.plot(xi, yi, m.att, U'+');
    if (braille_) {
      for (const auto& [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        canvas.plot(xi + ox, yi + oy, m.att);
    }
  }
  // The SSN beside each mark where it has room; the highlighted station's always.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // Backwards through the drawing order, so the highlight gets room for its label first, then
    // errors, warnings and the rest.
    const Mark& m = *it;
    const long row = m.y / dots_down_;
    if (row < 0 || row >= rows_) continue;
    const std::string_view ssn = stations_[static_cast<std::size_t>(m.point->station)].ssn;
    const int width = static_cast<int>(ssn.size());
    // Right of the mark (which reaches a dot either side in braille), else left of it.
    const int reach = braille_ ? 1 : 0;
    // In braille a mark at dot 10 covers cells 4 and 5: right is (10 + 1) / 2 + 1 = 6, and left
    // for a four-character SSN is (10 - 1) / 2 - 4 = 0.
    const int right = static_cast<int>((m.x + reach) / dots_across_) + 1;
    const int left = static_cast<int>((m.x - reach) / dots_across_) - width;
    const bool always = m.point->station == highlight_;
    const int r = static_cast<int>(row);
    // The highlighted label goes over others if it must: on the right when the left has no columns
    // for it, otherwise on the left.
    if (canvas.free(r, right, width) || (always && left < 0)) {
      canvas.text(r, right, ssn, m.att);
    } else if (canvas.free(r, left, width) || always) {
      canvas.text(r, left, ssn, m.att);
    }
  }
  return canvas;
}

std::string StationMap::corner(bool top, bool left) const {
  if (!projection_) return {};
  // The outer edges of the view, not the centres of the corner dots.
  const double x = left ? 0 : cols_ * dots_across_;
  const double y = top ? 0 : rows_ * dots_down_;
  const GeoPoint g = projection_->reverse(at_dot(x, y));
  return angle_text(g.latitude, 2, 'N', 'S') + " " + angle_text(g.longitude, 3, 'E', 'W');
}

StationMap::ScaleBar StationMap::scale_bar(int max_cells) const {
  ScaleBar bar;
  const double per_cell = metres_per_cell();
  const double longest = per_cell * max_cells;
  // The longest round length (1, 2 or 5 times a power of ten) that fits.
  double metres = std::pow(10.0, std::floor(std::log10(longest)));
  // 5 is tried before 2 so that the longer step wins: a longest of 730 gives 500, 340 gives 200,
  // and 150 stays at 100.
  for (const double step : {5.0, 2.0}) {
    if (metres * step <= longest) {
      metres *= step;
      break;
    }
  }
  bar.metres = metres;
  // A very short bar could round to nothing: with max_cells 1 and 49 metres a cell, 20 / 49 rounds
  // to 0.
  bar.cells = std::max(1, static_cast<int>(std::lround(metres / per_cell)));
  char label[32];
  if (metres >= 1000) {
    std::snprintf(label, sizeof label, "%g km", metres / 1000);
  } else {
    std::snprintf(label, sizeof label, "%g m", metres);
  }
  bar.label = label;
  return bar;
}
