#include "check/position_checks.hpp"

#include <algorithm>
#include <cstdio>

#include "check/geodesy.hpp"
#include "check/record_values.hpp"

namespace {

struct Coordinate {
  const char* name;
  std::string_view text;
  std::string_view code;
  int degree_digits;
  int max_degrees;
  char positive, negative;
  const std::optional<Angle>& angle;  // the text read as an angle
};

std::array<Coordinate, 2> coordinates_of(const StationRecord& s) {
  return {{{"latitude", s.latitude, s.latitude_code, 2, 90, 'N', 'S', s.latitude_angle},
           {"longitude", s.longitude, s.longitude_code, 3, 180, 'E', 'W', s.longitude_angle}}};
}

enum class RangeFault { None, NoAngle, Minutes, Seconds, Degrees };

// What is wrong with the coordinate's value (`angle`, as read from it); its text made only
// for the finding.
RangeFault range_fault(const Coordinate& c, const std::optional<Angle>& angle) {
  if (!angle) return RangeFault::NoAngle;
  if (angle->minutes >= 60) return RangeFault::Minutes;
  if (angle->seconds >= 60) return RangeFault::Seconds;
  if (angle->decimal() > c.max_degrees) return RangeFault::Degrees;
  return RangeFault::None;
}

std::string fault_text(const Coordinate& c, RangeFault fault) {
  switch (fault) {
    case RangeFault::NoAngle: return "is not degrees, minutes and seconds";
    case RangeFault::Minutes: return "has minutes of 60 or more";
    case RangeFault::Seconds: return "has seconds of 60 or more";
    case RangeFault::Degrees: return "is over " + std::to_string(c.max_degrees) + " degrees";
    case RangeFault::None: break;
  }
  return {};
}

// The value as the form shows it ("38 61 40.00000"), or as it stands when it is not digits
// of the field's width.
std::string shown(const Coordinate& c) {
  const std::string_view text = trimmed(c.text);
  const std::size_t d = static_cast<std::size_t>(c.degree_digits);
  if (text.size() != d + 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::string(text);
  return std::string(text.substr(0, d)) + " " + std::string(text.substr(d, 2)) + " " +
         std::string(text.substr(d + 2, 2)) + "." + std::string(text.substr(d + 4));
}

bool code_fits(const Coordinate& c) {
  return c.code.size() == 1 && (c.code[0] == c.positive || c.code[0] == c.negative);
}

double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  const double upper = *middle;
  return (upper + *std::max_element(values.begin(), middle)) / 2;
}

std::string kilometres(double metres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f km", metres / 1000);
  return text;
}

}  // namespace

std::optional<SignedPosition> signed_position(const StationRecord& station) {
  double values[2];
  int i = 0;
  for (const Coordinate& c : coordinates_of(station)) {
    const auto& angle = c.angle;
    if (range_fault(c, angle) != RangeFault::None || !code_fits(c)) return std::nullopt;
    values[i++] = (c.code[0] == c.negative ? -1 : 1) * angle->decimal();
  }
  return SignedPosition{values[0], values[1]};
}

void check_position_out_of_range(const CheckContext& context, Report& report) {
  const StationRecord& s = *context.station_record;
  for (const Coordinate& c : coordinates_of(s)) {
    if (is_blank(c.text)) continue;  // no position keyed
    const RangeFault fault = range_fault(c, c.angle);
    if (fault != RangeFault::None) {
      report.station(s.ssn, s.at,
                     std::string("the ") + c.name + " " + shown(c) + " " + fault_text(c, fault));
    }
  }
}

void check_hemisphere_code(const CheckContext& context, Report& report) {
  const StationRecord& s = *context.station_record;
  for (const Coordinate& c : coordinates_of(s)) {
    if (is_blank(c.text) || code_fits(c)) continue;
    report.station(s.ssn, s.at,
                   std::string("the ") + c.name + " code \"" + std::string(c.code) + "\" is not " +
                       c.positive + " or " + c.negative);
  }
}

namespace {

// The distances of the stations from one point, geodesic where it matters: each station's
// great-circle distance bounds its geodesic one within SPHERE_ERROR, so that only the
// stations whose bounds reach a figure in question are given their geodesic distance.
class Distances {
 public:
  Distances(double lat, double lon, const std::vector<double>& lats,
            const std::vector<double>& lons)
      : lat_(lat), lon_(lon), lats_(lats), lons_(lons), exact_(lats.size(), -1) {
    const SphereFrom from(lat, lon);
    sphere_.reserve(lats.size());
    for (std::size_t i = 0; i < lats.size(); ++i)
      sphere_.push_back(from.distance_m(lats[i], lons[i]));
  }
  double low(std::size_t i) const { return sphere_[i] * (1 - SPHERE_ERROR); }
  double high(std::size_t i) const { return sphere_[i] * (1 + SPHERE_ERROR); }
  double exact(std::size_t i) {
    if (exact_[i] < 0) exact_[i] = geodesic_distance_m(lat_, lon_, lats_[i], lons_[i]);
    return exact_[i];
  }
  // The median of the geodesic distances: the middle one, or the mean of the two middle
  // ones, found among the stations whose bounds reach theirs.
  double median() {
    const std::size_t n = sphere_.size();
    const std::size_t first = (n - 1) / 2, second = n / 2;  // the middle ones, from 0
    // The middle great-circle distances bound the middle geodesic ones (a bound is the
    // distance times a constant, and keeps its order).
    std::vector<double> sorted = sphere_;
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(first);
    std::nth_element(sorted.begin(), at, sorted.end());
    const double next = second == first ? *at : *std::min_element(at + 1, sorted.end());
    const double from = *at * (1 - SPHERE_ERROR), to = next * (1 + SPHERE_ERROR);
    std::size_t below = 0;
    std::vector<double> near;
    for (std::size_t i = 0; i < n; ++i) {
      if (high(i) < from) {
        ++below;
      } else if (low(i) <= to) {
        near.push_back(exact(i));
      }
    }
    std::sort(near.begin(), near.end());
    const double a = near[first - below], b = near[second - below];
    return first == second ? a : (a + b) / 2;
  }

 private:
  double lat_, lon_;
  const std::vector<double>& lats_;
  const std::vector<double>& lons_;
  std::vector<double> sphere_, exact_;
};

}  // namespace

void check_far_off_station(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  std::vector<Key> placed;
  std::vector<double> latitudes, longitudes;
  std::vector<const StationFacts*> placed_facts;
  for (const StationFacts& station : facts.stations) {
    if (!station.latitude) continue;
    placed.push_back(station.ssn);
    placed_facts.push_back(&station);
    latitudes.push_back(*station.latitude);
    longitudes.push_back(*station.longitude);
  }
  if (placed.size() < 3) return;  // with two, neither is farther off than the other
  Distances distances(median(latitudes), median(longitudes), latitudes, longitudes);
  const std::size_t n = placed.size();
  const double typical = distances.median();
  const double limit = std::max(context.rule.second_limit * 1000, context.rule.limit * typical);
  for (std::size_t i = 0; i < n; ++i) {
    if (distances.high(i) <= limit || distances.exact(i) <= limit) continue;
    const StationFacts& station = *placed_facts[i];
    report.station(key_text(placed[i], 4), station.station_at,
                   kilometres(distances.exact(i)) + " from the median position; median distance " +
                       kilometres(typical));
  }
}
