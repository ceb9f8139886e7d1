/*
 * Measures the distance between two points in two ways: on the ellipsoid through GeographicLib's
 * inverse geodesic, or by the haversine formula on a sphere, where SphereFrom holds the first
 * point for repeated calls.
 */
#include "check/geodesy.hpp"

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>

double geodesic_distance_m(double lat1, double lon1, double lat2, double lon2) {
  double metres = 0;
  GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, metres);
  return metres;
}

namespace {
constexpr double RADIANS = M_PI / 180;
constexpr double MEAN_RADIUS = 6371008.8;  // (2a + b) / 3 of WGS-84
}  // namespace

SphereFrom::SphereFrom(double lat, double lon)
    : lat_(lat), lon_(lon), cos_lat_(std::cos(lat * RADIANS)) {}

double SphereFrom::distance_m(double lat, double lon) const {
  const double dlat = (lat - lat_) * RADIANS / 2;
  const double dlon = (lon - lon_) * RADIANS / 2;
  const double h = std::sin(dlat) * std::sin(dlat) +
                   cos_lat_ * std::cos(lat * RADIANS) * std::sin(dlon) * std::sin(dlon);
  // Rounding can lift h just above 1 for nearly opposite points, and asin would then give NaN.
  return 2 * MEAN_RADIUS * std::asin(std::sqrt(std::min(h, 1.0)));
}

double sphere_distance_m(double lat1, double lon1, double lat2, double lon2) {
  return SphereFrom(lat1, lon1).distance_m(lat2, lon2);
}
