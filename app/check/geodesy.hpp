#pragma once
// Distances on the WGS-84 ellipsoid.

// The geodesic distance between two points (signed degrees, north and east positive), in
// metres.
double geodesic_distance_m(double lat1, double lon1, double lat2, double lon2);

// The great-circle distance on a sphere of the ellipsoid's mean radius, in metres: within
// SPHERE_ERROR (relative) of the geodesic distance anywhere, and far cheaper to compute.
double sphere_distance_m(double lat1, double lon1, double lat2, double lon2);
inline constexpr double SPHERE_ERROR = 0.01;

// The same great-circle distances, all from one point (its cosine taken once).
class SphereFrom {
 public:
  SphereFrom(double lat, double lon);
  double distance_m(double lat, double lon) const;

 private:
  double lat_, lon_, cos_lat_;
};
