#include "check/local_projection.hpp"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/TransverseMercatorExact.hpp>
#include <cmath>

namespace {

// Kruger's series is good to nanometres within 35 degrees of the central meridian and
// several times cheaper than the exact projection, which takes the points farther off (a
// station keyed in the wrong hemisphere), where the series fails.
constexpr double SERIES_REACH_DEGREES = 35;
const double SERIES_REACH_SINE = std::sin(SERIES_REACH_DEGREES * M_PI / 180);
// About where that reach is on the map, east or west of the central meridian.
constexpr double SERIES_REACH_METRES = 3.5e6;

const GeographicLib::TransverseMercator& series() {
  static const GeographicLib::TransverseMercator tm(GeographicLib::Constants::WGS84_a(),
                                                    GeographicLib::Constants::WGS84_f(), 1);
  return tm;
}
const GeographicLib::TransverseMercatorExact& exact() {
  static const GeographicLib::TransverseMercatorExact tm(GeographicLib::Constants::WGS84_a(),
                                                         GeographicLib::Constants::WGS84_f(), 1);
  return tm;
}

// Whether the point is within the series' reach of the central meridian `lon0`: its
// angular distance from the meridian's plane, on the sphere.
bool within_series_reach(double lon0, GeoPoint point) {
  double dlon = std::fabs(point.longitude - lon0);  // both within +-180 as the record holds them
  if (dlon > 180) dlon = std::fabs(std::remainder(dlon, 360));
  if (dlon <= SERIES_REACH_DEGREES || dlon >= 180 - SERIES_REACH_DEGREES) return true;
  constexpr double RADIANS = M_PI / 180;
  return std::cos(point.latitude * RADIANS) * std::sin(dlon * RADIANS) <= SERIES_REACH_SINE;
}

}  // namespace

LocalProjection::LocalProjection(GeoPoint centre) : centre_(centre) {
  double x = 0;
  series().Forward(centre.longitude, centre.latitude, centre.longitude, x, centre_northing_);
}

MapPoint LocalProjection::forward(GeoPoint point) const {
  MapPoint out;
  if (within_series_reach(centre_.longitude, point)) {
    series().Forward(centre_.longitude, point.latitude, point.longitude, out.x, out.y);
  } else {
    double gamma = 0, k = 0;
    exact().Forward(centre_.longitude, point.latitude, point.longitude, out.x, out.y, gamma, k);
  }
  out.y -= centre_northing_;
  return out;
}

GeoPoint LocalProjection::reverse(MapPoint point) const {
  GeoPoint out;
  const double northing = point.y + centre_northing_;
  if (std::fabs(point.x) <= SERIES_REACH_METRES) {
    series().Reverse(centre_.longitude, point.x, northing, out.latitude, out.longitude);
  } else {
    double gamma = 0, k = 0;
    exact().Reverse(centre_.longitude, point.x, northing, out.latitude, out.longitude, gamma, k);
  }
  return out;
}

std::optional<GeoPoint> centre_of(const std::vector<GeoPoint>& points) {
  if (points.empty()) return std::nullopt;
  constexpr double RADIANS = M_PI / 180;
  double x = 0, y = 0, z = 0;
  for (const GeoPoint& p : points) {
    const double lat = p.latitude * RADIANS, lon = p.longitude * RADIANS;
    x += std::cos(lat) * std::cos(lon);
    y += std::cos(lat) * std::sin(lon);
    z += std::sin(lat);
  }
  const double horizontal = std::hypot(x, y);
  if (std::hypot(horizontal, z) < 1e-9 * static_cast<double>(points.size())) return points.front();
  GeoPoint centre{std::atan2(z, horizontal) / RADIANS,
                  horizontal == 0 ? points.front().longitude : std::atan2(y, x) / RADIANS};
  return centre;
}
