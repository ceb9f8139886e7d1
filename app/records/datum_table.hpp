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

// The row (0 to 3) whose datum name is `name` (its first 25 characters), trailing blanks
// aside, so that a name keyed as the list shows it but without its blanks is the same
// name; -1 when no row matches (or name is null).
int datum_row(const char* name);

// The row of `name` as datum_row gives it; 0 when no row matches.
std::int16_t datum_ellip(const char* name);
