// The far-off check gives the findings of the geodesic distance of every station, over many
// random projects: compact and spread ones, stations on a ring (their distances all near
// the median), and a station placed just inside or just outside either limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "check/geodesy.hpp"
#include "check_project.hpp"

namespace {

using namespace check_test;

struct Place {
  double lat, lon;
};

// Signed degrees as the station record holds them: digits of degrees, minutes, seconds and
// five decimals, and the hemisphere's code.
std::pair<std::string, std::string> angle_text(double degrees, int degree_digits, char positive,
                                               char negative) {
  const auto units = static_cast<long long>(std::llround(std::abs(degrees) * 3600e5));
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld%02lld%02lld%05lld", degree_digits, units / 3600'00000,
                units / 60'00000 % 60, units / 1'00000 % 60, units % 1'00000);
  return {text, std::string(1, degrees < 0 ? negative : positive)};
}

std::vector<Record> station_records(const std::vector<Place>& places) {
  std::vector<Record> records;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto [lat, lat_code] = angle_text(places[i].lat, 2, 'N', 'S');
    const auto [lon, lon_code] = angle_text(places[i].lon, 3, 'E', 'W');
    char ssn[24];
    std::snprintf(ssn, sizeof ssn, "%04zu", i + 1);
    B_FILE b{};
    set(b.ssn, ssn);
    set(b.stat_name, std::string("STATION ") + ssn);
    set(b.lat, lat);
    set(b.lat_code, lat_code);
    set(b.longitude, lon);
    set(b.long_code, lon_code);
    records.push_back(station_record(b));
  }
  return records;
}

double middle(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string kilometres(double metres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f km", metres / 1000);
  return text;
}

// What the check must say: every station's geodesic distance from the median position
// against the limits, from the positions the check read.
std::vector<std::string> geodesic_findings(const ProjectFacts& facts, const CheckRule& rule) {
  std::vector<double> lats, lons;
  for (const StationFacts& s : facts.stations) {
    if (!s.latitude) continue;
    lats.push_back(*s.latitude);
    lons.push_back(*s.longitude);
  }
  if (lats.size() < 3) return {};
  const double lat = middle(lats), lon = middle(lons);
  std::vector<double> distances;
  for (std::size_t i = 0; i < lats.size(); ++i)
    distances.push_back(geodesic_distance_m(lat, lon, lats[i], lons[i]));
  const double typical = middle(distances);
  const double limit = std::max(rule.second_limit * 1000, rule.limit * typical);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < distances.size(); ++i) {
    if (distances[i] > limit)
      out.push_back(kilometres(distances[i]) + " from the median position; median distance " +
                    kilometres(typical));
  }
  return out;
}

// The latitude north of `from` along its meridian at `metres` from it.
double latitude_at(Place from, double metres) {
  double low = from.lat, high = 89.9;
  for (int i = 0; i < 80; ++i) {
    const double mid = (low + high) / 2;
    (geodesic_distance_m(from.lat, from.lon, mid, from.lon) < metres ? low : high) = mid;
  }
  return low;
}

std::vector<Place> random_project(std::mt19937& random, int kind) {
  std::uniform_real_distribution<double> unit(0, 1);
  const Place centre{unit(random) * 140 - 80, unit(random) * 340 - 170};
  const double spread = std::pow(10.0, unit(random) * 3 - 2.5);  // degrees
  const int count = 3 + static_cast<int>(unit(random) * 60);
  std::vector<Place> places;
  for (int i = 0; i < count; ++i) {
    if (kind == 1) {  // a ring: distances all near each other
      const double angle = unit(random) * 2 * M_PI;
      places.push_back({centre.lat + spread * std::sin(angle),
                        centre.lon + spread * std::cos(angle) / std::cos(centre.lat * M_PI / 180)});
    } else {
      places.push_back(
          {centre.lat + spread * (unit(random) - 0.5), centre.lon + spread * (unit(random) - 0.5)});
    }
  }
  if (kind == 2 && places.size() % 2 == 0) places.pop_back();
  // A few far off at random distances.
  if (kind == 3)
    for (int i = 0; i < 3; ++i)
      places.push_back({std::clamp(centre.lat + spread * 30 * unit(random), -89.0, 89.0),
                        std::remainder(centre.lon + spread * 30 * unit(random), 360)});
  return places;
}

// A station placed on the median's meridian, north of all the others, at the limit times
// (1 + apart): the median position and distance are those of the others with a station
// beyond them all, and stay so wherever the station stands that far out.
void place_at_limit(std::vector<Place>& places, const CheckRule& rule, double apart) {
  // Its longitude that of the others' middle one (their count odd), the middle one stays.
  std::vector<double> lons;
  for (const Place& p : places) lons.push_back(p.lon);
  std::sort(lons.begin(), lons.end());
  const double lon = lons[lons.size() / 2];
  std::vector<double> lats;
  for (const Place& p : places) lats.push_back(p.lat);
  lats.push_back(90);
  const Place median{middle(lats), lon};
  std::vector<double> distances;
  for (const Place& p : places)
    distances.push_back(geodesic_distance_m(median.lat, median.lon, p.lat, p.lon));
  distances.push_back(1e9);
  const double limit = std::max(rule.second_limit * 1000, rule.limit * middle(distances));
  places.push_back({latitude_at(median, limit * (1 + apart)), lon});
}

TEST(FarOffStation, GivesTheFindingsOfTheGeodesicDistances) {
  const CheckRule& rule = *default_check("far_off_station");
  const CheckRule table[] = {rule};
  std::mt19937 random(20261230);
  for (int project = 0; project < 1000; ++project) {
    const int kind = project % 4;
    std::vector<Place> places = random_project(random, kind);
    const double apart[] = {-1e-6, 1e-6, -1e-3, 1e-3};
    const double placed_apart = apart[project / 4 % 4];
    if (kind == 2) place_at_limit(places, rule, placed_apart);
    ProjectCheck check(PositionKind::WorkingFileRecord, table);
    long at = 0;
    for (const Record& record : station_records(places)) check.feed(record.text(), ++at);
    std::vector<std::string> said;
    for (const Finding& f : check.finish()) said.push_back(f.text);
    ASSERT_EQ(said, geodesic_findings(check.facts(), rule))
        << "project " << project << " of " << places.size() << " stations";
    // The station at the limit is said just beyond it, not just within.
    if (kind == 2) {
      ASSERT_EQ(said.size(), placed_apart > 0 ? 1u : 0u) << "project " << project;
    }
  }
}

}  // namespace
