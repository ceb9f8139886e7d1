// The map's projection: distances from the project's centre on the map are the geodesic
// distances of the ellipsoid, within a millimetre, across the equator, the prime meridian
// and the 180th meridian; points come back from the map where they were.
#include <gtest/gtest.h>

#include <cmath>

#include "check/geodesy.hpp"
#include "check/local_projection.hpp"

namespace {

struct Pair {
  const char* about;
  GeoPoint centre, point;
};

const Pair kPairs[] = {
    {"a project at 60 N", {60, 10}, {60.2, 10.4}},
    {"across the equator", {0.05, 30}, {-0.3, 30.2}},
    {"across the prime meridian", {51.5, 0.01}, {51.4, -0.35}},
    {"across the 180th meridian", {-17, 179.95}, {-17.2, -179.8}},
    {"one point on its centre", {38.98, -76.86}, {38.98, -76.86}},
    {"JFK to LHR", {40.6, -73.8}, {51.6, -0.5}},
};

TEST(LocalProjection, DistanceFromTheCentreIsTheGeodesicDistanceWithinAMillimetre) {
  for (const Pair& p : kPairs) {
    const LocalProjection projection(p.centre);
    const MapPoint xy = projection.forward(p.point);
    const double library = geodesic_distance_m(p.centre.latitude, p.centre.longitude,
                                               p.point.latitude, p.point.longitude);
    EXPECT_NEAR(std::hypot(xy.x, xy.y), library, 0.001) << p.about;
    const GeoPoint back = projection.reverse(xy);
    EXPECT_NEAR(back.latitude, p.point.latitude, 1e-9) << p.about;
    EXPECT_NEAR(std::remainder(back.longitude - p.point.longitude, 360), 0, 1e-9) << p.about;
  }
}

// The published figure of the geodesic from JFK to LHR on WGS-84.
TEST(LocalProjection, JfkToLhrIsThePublishedDistance) {
  const LocalProjection projection({40.6, -73.8});
  const MapPoint xy = projection.forward({51.6, -0.5});
  EXPECT_NEAR(std::hypot(xy.x, xy.y), 5551759.400, 0.001);
}

// North up and east right, also across the 180th meridian: no tear where longitude jumps.
TEST(LocalProjection, EastIsRightAndNorthIsUpAcrossThe180thMeridian) {
  const LocalProjection projection({-17, 179.99});
  const MapPoint west = projection.forward({-17, 179.9});
  const MapPoint east = projection.forward({-17, -179.9});
  EXPECT_LT(west.x, 0);
  EXPECT_GT(east.x, 0);
  EXPECT_LT(east.x - west.x, 25000) << "0.2 degrees of longitude, not 359.8";
  EXPECT_GT(projection.forward({-16.9, 179.99}).y, 0);
}

struct CentreCase {
  const char* about;
  std::vector<GeoPoint> points;
  GeoPoint centre;
};

TEST(LocalProjection, TheCentreLiesBetweenThePoints) {
  const CentreCase cases[] = {
      {"one station", {{38.5, -77}}, {38.5, -77}},
      {"stations at one point", {{10, 20}, {10, 20}}, {10, 20}},
      {"across the equator", {{-1, 30}, {1, 30}}, {0, 30}},
      {"across the prime meridian", {{51, -1}, {51, 1}}, {51.0038, 0}},
      {"across the 180th meridian", {{-17, 179}, {-17, -179}}, {-17.0026, 180}},
  };
  for (const CentreCase& c : cases) {
    const auto centre = centre_of(c.points);
    ASSERT_TRUE(centre) << c.about;
    EXPECT_NEAR(centre->latitude, c.centre.latitude, 1e-3) << c.about;
    EXPECT_NEAR(std::remainder(centre->longitude - c.centre.longitude, 360), 0, 1e-9) << c.about;
  }
  EXPECT_FALSE(centre_of({}));
  const auto antipodes = centre_of({{0, 0}, {0, 180}});
  ASSERT_TRUE(antipodes);
  EXPECT_EQ(antipodes->longitude, 0) << "the first point when they balance out";
}

}  // namespace
