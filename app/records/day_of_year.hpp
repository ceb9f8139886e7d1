#pragma once
// The day of the year of an occupation date.
#include <cstdint>

// Day of the year of `date` (YYMMDD) in the century `century` (up to two characters, may
// be empty). A year divisible by 4 is a leap year. The day is not checked against its
// month. Reads at most six characters of date and two of century.
std::int16_t JulianDate(const char* date, const char* century);
