#pragma once
// The checks of a station's position.
#include <optional>

#include "check/check_table.hpp"

// Minutes or seconds of 60 or more, a latitude over 90 degrees, a longitude over 180, or a
// position that is not degrees, minutes and seconds.
void check_position_out_of_range(const CheckContext& context, Report& report);
// A latitude code other than N or S, a longitude code other than E or W.
void check_hemisphere_code(const CheckContext& context, Report& report);
// A station farther from the project's median position than `limit` times the median
// distance of all stations from it, and more than `second_limit` km.
void check_far_off_station(const CheckContext& context, Report& report);

// The signed latitude and longitude of a station record, when both are readable, in range
// and have their codes.
struct SignedPosition {
  double latitude, longitude;
};
std::optional<SignedPosition> signed_position(const StationRecord& station);
