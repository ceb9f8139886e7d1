// The map's projection, transverse Mercator around the project's centre: true to scale
// along the centre's meridian (its distances there are the geodesic distances, within a
// millimetre), nearly so around it, across the equator, the prime meridian and the 180th
// meridian; the published figures of a UTM zone; points come back from the map where they
// were, also a station keyed far off (in the wrong hemisphere).
#include <gtest/gtest.h>

#include <cmath>

#include "check/geodesy.hpp"
#include "check/local_projection.hpp"

namespace {

struct Pair {
  const char* about;
  GeoPoint centre, point;
};

// Points within some 40 km of the centre's meridian, where the projection's scale is 1 within
// x^2 / 2R^2 (2e-5): distances on the map from the centre are the geodesic ones within that.
const Pair kNear[] = {
    {"a project at 60 N", {60, 10}, {60.2, 10.4}},
    {"across the equator", {0.05, 30}, {-0.3, 30.2}},
    {"across the prime meridian", {51.5, 0.01}, {51.4, -0.35}},
    {"across the 180th meridian", {-17, 179.95}, {-17.2, -179.8}},
    {"one point on its centre", {38.98, -76.86}, {38.98, -76.86}},
};

TEST(LocalProjection, DistanceFromTheCentreIsTheGeodesicDistanceWithinTheScaleOfTheProjection) {
  for (const Pair& p : kNear) {
    const LocalProjection projection(p.centre);
    const MapPoint xy = projection.forward(p.point);
    const double library = geodesic_distance_m(p.centre.latitude, p.centre.longitude,
                                               p.point.latitude, p.point.longitude);
    EXPECT_NEAR(std::hypot(xy.x, xy.y), library, 2e-5 * library + 0.001) << p.about;
  }
}

TEST(LocalProjection, AlongTheCentresMeridianDistancesAreGeodesicWithinAMillimetre) {
  const Pair along[] = {
      {"north of a centre at 60 N", {60, 10}, {60.4, 10}},
      {"across the equator", {0.05, 30}, {-0.3, 30}},
      {"on the 180th meridian", {-17, 180}, {-17.2, -180}},
  };
  for (const Pair& p : along) {
    const MapPoint xy = LocalProjection(p.centre).forward(p.point);
    const double library = geodesic_distance_m(p.centre.latitude, p.centre.longitude,
                                               p.point.latitude, p.point.longitude);
    EXPECT_NEAR(xy.x, 0, 0.001) << p.about;
    EXPECT_NEAR(std::fabs(xy.y), library, 0.001) << p.about;
    EXPECT_EQ(xy.y > 0, p.point.latitude > p.centre.latitude) << p.about;
  }
}

// The published example of a UTM position (zone 38 N: central meridian 45 E, scale 0.9996,
// 500 km false easting): 33.3 N 44.4 E is 444140.54 E 3684706.36 N.
TEST(LocalProjection, AroundTheEquatorAtTheZonesMeridianItIsTheUtmZoneUnscaled) {
  const MapPoint xy = LocalProjection({0, 45}).forward({33.3, 44.4});
  EXPECT_NEAR(500000 + 0.9996 * xy.x, 444140.54, 0.01);
  EXPECT_NEAR(0.9996 * xy.y, 3684706.36, 0.01);
}

TEST(LocalProjection, PointsComeBackFromTheMapWhereTheyWere) {
  std::vector<Pair> pairs(std::begin(kNear), std::end(kNear));
  pairs.push_back({"JFK to LHR", {40.6, -73.8}, {51.6, -0.5}});
  pairs.push_back({"keyed east for west at 38 N", {38.5, -76.5}, {38.5, 76.5}});
  pairs.push_back({"85 degrees along the equator", {0.1, 0}, {0, 85}});
  pairs.push_back({"100 degrees along the equator", {-0.1, 0}, {0.2, -100}});
  for (const Pair& p : pairs) {
    const LocalProjection projection(p.centre);
    const MapPoint xy = projection.forward(p.point);
    const GeoPoint back = projection.reverse(xy);
    EXPECT_NEAR(back.latitude, p.point.latitude, 1e-9) << p.about;
    EXPECT_NEAR(std::remainder(back.longitude - p.point.longitude, 360), 0, 1e-9) << p.about;
  }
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
