#pragma once
// A local map of points on the WGS-84 ellipsoid: the transverse Mercator projection whose
// central meridian runs through the points' centre (scale 1 along it), in metres east and
// north of the centre. It is conformal, and true to scale along the central meridian; a
// project that crosses the equator, the prime meridian or the 180th meridian is one piece.
#include <optional>
#include <vector>

struct GeoPoint {
  double latitude = 0, longitude = 0;  // signed degrees, north and east positive
};

struct MapPoint {
  double x = 0, y = 0;  // metres east and north of the centre
};

class LocalProjection {
 public:
  explicit LocalProjection(GeoPoint centre);
  GeoPoint centre() const { return centre_; }
  MapPoint forward(GeoPoint point) const;
  GeoPoint reverse(MapPoint point) const;

 private:
  GeoPoint centre_;
  double centre_northing_ = 0;  // of the centre, from the equator
};

// The centre of the points: the direction of the mean of their unit vectors from the
// earth's centre, so that points on both sides of the 180th meridian have their centre
// between them. Nothing for no points; the first point when they balance out (antipodes).
std::optional<GeoPoint> centre_of(const std::vector<GeoPoint>& points);
