#pragma once
// The checks of an occupation's antenna heights (start and end "*27*").
#include <string>

#include "check/check_table.hpp"

// A height empty, zero or not a number.
void check_antenna_height_missing(const CheckContext& context, Report& report);
// A height outside `limit` .. `second_limit` metres.
void check_antenna_height_range(const CheckContext& context, Report& report);
// Start and end heights more than `limit` metres apart.
void check_antenna_heights_apart(const CheckContext& context, Report& report);

// "1.523 m".
std::string metres_text(int mm);
// "0.050 - 3.500 m".
std::string range_text(int low_mm, int high_mm);
// The status-line text of a start and an end height: "start 1.523 m, end 1.526 m: 3 mm
// apart"; empty when either is not a height.
std::string heights_apart_text(std::string_view start, std::string_view end);
