// The field values the checks compare, read as the records hold them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "check/antenna_checks.hpp"
#include "check/geodesy.hpp"
#include "check/record_values.hpp"

namespace {

TEST(RecordValues, HeightsInMillimetres) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1.524", 1524},  {"1.5  ", 1500},         {"2    ", 2000},         {".05  ", 50},
      {"1.5245", 1525}, {"     ", std::nullopt}, {"1.5.2", std::nullopt}, {"1,52", std::nullopt},
  };
  for (const auto& [text, mm] : cases) EXPECT_EQ(height_mm(text), mm) << text;
}

TEST(RecordValues, TimesOfDayInMinutes) {
  EXPECT_EQ(minutes_of_day("0000"), 0);
  EXPECT_EQ(minutes_of_day("2359"), 23 * 60 + 59);
  EXPECT_EQ(minutes_of_day("2400"), std::nullopt);
  EXPECT_EQ(minutes_of_day("1260"), std::nullopt);
  EXPECT_EQ(minutes_of_day("12  "), std::nullopt);
}

// Every time of four digits, and each digit in turn put out of the way by a character next
// to the digits or far from them.
TEST(RecordValues, EveryTimeAndNoneWithACharacterOtherThanADigit) {
  for (int n = 0; n < 10000; ++n) {
    char text[5];
    std::snprintf(text, sizeof text, "%04d", n);
    const bool time = n / 100 < 24 && n % 100 < 60;
    EXPECT_EQ(minutes_of_day(text),
              time ? std::optional<int>(n / 100 * 60 + n % 100) : std::nullopt)
        << text;
  }
  for (const char other : {'/', ':', ' ', '\0', 'A', '\x7f', '\xb0', '\xb9', '\xfa', '\xff'}) {
    for (std::size_t at = 0; at < 6; ++at) {
      std::string date = "960305", time = "1234", height = "1.524";
      date[at] = other;
      EXPECT_EQ(date_key(date, "19"), std::nullopt) << at << " " << int(other);
      if (at < 4) {
        time[at] = other;
        EXPECT_EQ(minutes_of_day(time), std::nullopt) << at << " " << int(other);
      }
      if (at == 1 || at > 4 || other == ' ') continue;  // (a height may stand among blanks)
      height[at] = other;
      EXPECT_EQ(height_mm(height), std::nullopt) << at << " " << int(other);
    }
  }
  EXPECT_EQ(date_key("991231", "19"), 19991231);
  EXPECT_EQ(date_key("000101", "20"), 20000101);
  EXPECT_EQ(height_mm("9.999"), 9999);
  EXPECT_EQ(height_mm("0.000"), 0);
}

TEST(RecordValues, DatesOrderWithTheCentury) {
  EXPECT_LT(*date_key("991231", "19"), *date_key("000101", "20"));
  EXPECT_EQ(date_key("96031", "19"), std::nullopt);
}

TEST(RecordValues, AnglesAsTheFormKeepsThemOrWithBlanksAndPoint) {
  const auto lat = angle_of("38591234567", 2);
  ASSERT_TRUE(lat);
  EXPECT_EQ(lat->degrees, 38);
  EXPECT_EQ(lat->minutes, 59);
  EXPECT_NEAR(lat->seconds, 12.34567, 1e-9);
  const auto lon = angle_of("076 51 23.45678", 3);
  ASSERT_TRUE(lon);
  EXPECT_NEAR(lon->decimal(), 76 + 51 / 60.0 + 23.45678 / 3600, 1e-12);
  EXPECT_TRUE(angle_of("385959.1234", 2));
  EXPECT_FALSE(angle_of("3859", 2));
  EXPECT_FALSE(angle_of("38X91234567", 2));
}

// Karney's example of the inverse problem, New York JFK to London Heathrow on WGS-84.
TEST(Geodesy, DistanceIsTheGeodesicOnWgs84) {
  EXPECT_NEAR(geodesic_distance_m(40.6, -73.8, 51.6, -0.5), 5551759.400, 0.001);
}

// The great-circle distance bounds the geodesic one within SPHERE_ERROR, short and long,
// along meridians, the equator and across the poles.
TEST(Geodesy, TheSphereBoundsTheGeodesic) {
  const double pairs[][4] = {{0, 0, 0, 1},
                             {0, 0, 1, 0},
                             {89, 0, 89, 180},
                             {38.9, -76.9, 39.9, -76.9},
                             {-45, 170, -44, -179},
                             {60, 10, 60.001, 10.002},
                             {40.6, -73.8, 51.6, -0.5},
                             {0, 0, 0.5, 179.5}};
  for (const auto& p : pairs) {
    const double geodesic = geodesic_distance_m(p[0], p[1], p[2], p[3]);
    const double sphere = sphere_distance_m(p[0], p[1], p[2], p[3]);
    EXPECT_LE(std::abs(sphere - geodesic), SPHERE_ERROR * geodesic) << p[0] << " " << p[1];
  }
}

TEST(HeightsApart, SayBothAndTheirDifference) {
  EXPECT_EQ(heights_apart_text("1.523", "1.526"), "start 1.523 m, end 1.526 m: 3 mm apart");
  EXPECT_EQ(heights_apart_text("1.526", "1.5"), "start 1.526 m, end 1.500 m: 26 mm apart");
  EXPECT_EQ(heights_apart_text("", "1.5"), "");
}

}  // namespace
