#pragma once
// The datum table: the four datums a project can be referred to, with their ellipsoids.
#include <cstdint>

struct prime_datum {
  const char* datum;     // datum name, blank-filled to 25 characters
  const char* ellip;     // ellipsoid name, blank-filled to 16 characters
  const char* semi;      // digits of the semi-major axis
  const char* inv_flat;  // digits of the flattening; with semi always 20 characters
};

constexpr int DATUM_ROWS = 4;
extern const prime_datum datum[DATUM_ROWS];

// The row (0 to 3) whose datum name equals `name` as a whole text, trailing blanks
// included; 0 when no row matches (or name is null).
std::int16_t datum_ellip(const char* name);
