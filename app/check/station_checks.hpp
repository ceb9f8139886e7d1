#pragma once
// The checks of the stations: each occupied station has its "*80*", each "*80*" is
// occupied, and identifiers and names belong to one SSN.
#include "check/check_table.hpp"

void check_station_record_missing(const CheckContext& context, Report& report);
void check_station_unoccupied(const CheckContext& context, Report& report);
// One SSN whose occupations carry two station identifiers.
void check_ssn_two_identifiers(const CheckContext& context, Report& report);
// One station identifier under two SSNs.
void check_identifier_two_ssns(const CheckContext& context, Report& report);
// One station name under two SSNs.
void check_name_two_ssns(const CheckContext& context, Report& report);
