#include "check/local_projection.hpp"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <cmath>

namespace {
const GeographicLib::AzimuthalEquidistant& projection() {
  static const GeographicLib::AzimuthalEquidistant azimuthal(GeographicLib::Geodesic::WGS84());
  return azimuthal;
}
}  // namespace

MapPoint LocalProjection::forward(GeoPoint point) const {
  MapPoint out;
  projection().Forward(centre_.latitude, centre_.longitude, point.latitude, point.longitude, out.x,
                       out.y);
  return out;
}

GeoPoint LocalProjection::reverse(MapPoint point) const {
  GeoPoint out;
  projection().Reverse(centre_.latitude, centre_.longitude, point.x, point.y, out.latitude,
                       out.longitude);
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
