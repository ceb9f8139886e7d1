// The map's scale bar says what the drawing shows: stations a known geodesic distance apart
// are as many bar lengths apart on the screen, east-west and north-south alike, also far from
// the equator, where a grid of degrees would draw a project twice as wide as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "check/geodesy.hpp"
#include "views/map_drawing.hpp"

namespace {

PictureStation station_at(const char* ssn, double lat, double lon) {
  PictureStation s;
  s.ssn = ssn;
  s.lat = lat;
  s.lon = lon;
  return s;
}

struct Cell {
  int row = -1, col = -1;
};

// The cell of the station's mark on the plain map: beside its SSN, right or left of it.
Cell mark_of(const kit::Canvas& canvas, std::string_view ssn) {
  for (int row = 0; row < canvas.rows(); ++row) {
    std::string line;
    for (int col = 0; col < canvas.cols(); ++col)
      line += static_cast<char>(canvas.glyph(row, col) < 128 ? canvas.glyph(row, col) : '?');
    const auto at = line.find(ssn);
    if (at == std::string::npos) continue;
    const int col = static_cast<int>(at);
    if (col > 0 && line[col - 1] == '+') return {row, col - 1};
    const int after = col + static_cast<int>(ssn.size());
    if (after < canvas.cols() && line[after] == '+') return {row, after};
  }
  return {};
}

struct Corner {
  const char* about;
  double lat, lon;  // the corner station; the others 0.2 degrees north and `east` east of it
  double east;
};

TEST(StationMapScale, TheBarIsAsLongAsTheGeodesicDistanceItNamesBothWays) {
  const Corner corners[] = {
      {"at 60 N", 60.0, 10.0, 0.4},
      {"at the equator", -0.1, 30.0, 0.2},
      {"across the 180th meridian", -17.1, 179.9, 0.2},
  };
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.about);
    const double east_lon = std::remainder(c.lon + c.east, 360.0);
    const std::vector<PictureStation> stations = {station_at("0001", c.lat, c.lon),
                                                  station_at("0002", c.lat, east_lon),
                                                  station_at("0003", c.lat + 0.2, c.lon)};
    const StationMap map(stations, 19, 78, false);
    const kit::Canvas canvas = map.draw({});
    const auto bar = map.scale_bar(30);
    ASSERT_GT(bar.cells, 0);
    // Each pair of stations as far apart on the screen, in bar lengths, as on the ground.
    // A cell is twice as tall as it is wide; a mark stands in its cell, so a distance on the
    // screen is good to a cell across and a row down at either end.
    for (std::size_t a = 0; a < stations.size(); ++a) {
      for (std::size_t b = a + 1; b < stations.size(); ++b) {
        const Cell from = mark_of(canvas, stations[a].ssn), to = mark_of(canvas, stations[b].ssn);
        ASSERT_GE(from.row, 0) << stations[a].ssn;
        ASSERT_GE(to.row, 0) << stations[b].ssn;
        const double on_screen = std::hypot(to.col - from.col, 2.0 * (to.row - from.row));
        const double ground = geodesic_distance_m(*stations[a].lat, *stations[a].lon,
                                                  *stations[b].lat, *stations[b].lon);
        const double slack = std::hypot(1.0, 2.0);
        EXPECT_NEAR(bar.cells * ground / bar.metres, on_screen, slack + 0.5 * ground / bar.metres)
            << stations[a].ssn << " to " << stations[b].ssn << ", bar " << bar.label;
      }
    }
  }
}

}  // namespace
