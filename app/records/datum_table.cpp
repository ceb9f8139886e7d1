/*
 * Holds the datum rows and finds one by name, comparing both sides without trailing blanks;
 * datum_ellip builds on datum_row's search.
 */
#include "records/datum_table.hpp"

#include <cstring>
#include <string_view>

const prime_datum datum[DATUM_ROWS] = {
    {"NORTH AMERICAN DATUM-27  ", "CLARKE 1866     ", "63782064", "000339007530"},
    {"NORTH AMERICAN DATUM-83  ", "GEOD. SYS. 80   ", "6378137", "000335281068 "},
    {"WORLD GEODETIC SYS.-72   ", "WGS-72          ", "6378135", "000335277945 "},
    {"WORLD GEODETIC SYS.-84   ", "WGS-84          ", "6378137", "000335281067 "},
};

namespace {
std::string_view without_trailing_blanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  // An empty or all-blank text gives an empty view, which equals no row's name.
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}
}  // namespace

int datum_row(const char* name) {
  if (name == nullptr) return -1;
  // The bound of 25 lets a full-width name come without a terminator.
  const std::string_view given = without_trailing_blanks({name, ::strnlen(name, 25)});
  for (int row = 0; row < DATUM_ROWS; ++row) {
    if (given == without_trailing_blanks(datum[row].datum)) return row;
  }
  return -1;
}

std::int16_t datum_ellip(const char* name) {
  const int row = datum_row(name);
  // An unknown name and the first datum both give 0.
  return static_cast<std::int16_t>(row < 0 ? 0 : row);
}
