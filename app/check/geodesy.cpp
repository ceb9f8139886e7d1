#include "check/geodesy.hpp"

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>

double geodesic_distance_m(double lat1, double lon1, double lat2, double lon2) {
  double metres = 0;
  GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, metres);
  return metres;
}

double sphere_distance_m(double lat1, double lon1, double lat2, double lon2) {
  constexpr double RADIANS = M_PI / 180;
  constexpr double MEAN_RADIUS = 6371008.8;  // (2a + b) / 3 of WGS-84
  const double dlat = (lat2 - lat1) * RADIANS / 2;
  const double dlon = (lon2 - lon1) * RADIANS / 2;
  const double h = std::sin(dlat) * std::sin(dlat) + std::cos(lat1 * RADIANS) *
                                                         std::cos(lat2 * RADIANS) * std::sin(dlon) *
                                                         std::sin(dlon);
  return 2 * MEAN_RADIUS * std::asin(std::sqrt(std::min(h, 1.0)));
}
