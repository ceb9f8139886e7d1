#include "records/datum_table.hpp"

#include <cstring>

const prime_datum datum[DATUM_ROWS] = {
    {"NORTH AMERICAN DATUM-27  ", "CLARKE 1866     ", "63782064", "000339007530"},
    {"NORTH AMERICAN DATUM-83  ", "GEOD. SYS. 80   ", "6378137", "000335281068 "},
    {"WORLD GEODETIC SYS.-72   ", "WGS-72          ", "6378135", "000335277945 "},
    {"WORLD GEODETIC SYS.-84   ", "WGS-84          ", "6378137", "000335281067 "},
};

std::int16_t datum_ellip(const char* name) {
  if (name == nullptr) return 0;
  for (std::int16_t row = 0; row < DATUM_ROWS; ++row) {
    if (std::strcmp(name, datum[row].datum) == 0) return row;
  }
  return 0;
}
