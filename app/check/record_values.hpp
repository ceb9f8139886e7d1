#pragma once
// The values of record fields as the checks compare them. Each takes the field's text as
// it stands in its columns (blank-filled) and says when it cannot be read.
#include <optional>
#include <string_view>

// The text without its leading and trailing blanks.
std::string_view trimmed(std::string_view text);
bool is_blank(std::string_view text);

// Minutes after 0000 of a time HHMM (hours 00-23, minutes 00-59).
std::optional<int> minutes_of_day(std::string_view hhmm);

// A date YYMMDD as a number that orders dates within the century: YYYYMMDD, the century
// taken from `century` (two digits; 19 when it holds none). Only the digits are checked.
std::optional<long> date_key(std::string_view yymmdd, std::string_view century);

// An antenna height in metres ("1.524", "1.5", "2"): in whole millimetres.
std::optional<int> height_mm(std::string_view text);

// An angle as the position fields hold it: degrees, minutes, seconds and their decimals
// as digits only (the form shows the blanks and the point: "38591234567" is
// 38 59 12.34567), with `degree_digits` digits of degrees (2 for a latitude, 3 for a
// longitude); a point after the seconds and blanks between the parts are taken too.
struct Angle {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0;
  double decimal() const { return degrees + minutes / 60.0 + seconds / 3600.0; }
};
std::optional<Angle> angle_of(std::string_view text, int degree_digits);
