#pragma once
// The checks of one occupation's times and dates, and of the station keyed twice.
#include "check/check_table.hpp"

// A start or end time that is no time of day (HHMM).
void check_times_unreadable(const CheckContext& context, Report& report);
void check_end_equals_start(const CheckContext& context, Report& report);
// The end before the start: the session crosses 0000 UTC (both "*27*" carry the date keyed).
void check_crosses_midnight(const CheckContext& context, Report& report);
// Shorter than `limit` minutes.
void check_short_occupation(const CheckContext& context, Report& report);
// A date outside the header's start and end dates.
void check_date_outside_project(const CheckContext& context, Report& report);
// Two occupations of one station on one date with the same session.
void check_keyed_twice(const CheckContext& context, Report& report);
// Two occupations of one station on one date whose times overlap.
void check_station_overlap(const CheckContext& context, Report& report);
// A "*25*" not followed by its two "*27*" records, or a "*27*" without its "*25*".
void check_group_incomplete(const CheckContext& context, Report& report);

// "1100-1300".
std::string time_span(const KeptOccupation& occupation);
