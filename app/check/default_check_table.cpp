/*
 * Binds each check's name to its severity, stage, function and limits in one constant table, and
 * hands that table out whole or one rule at a time. A check function gets its rule back through
 * the context and reads its limits from there, not from this table, which is what lets a changed
 * copy of a rule take effect. The table lasts for the whole run, so spans and pointers into it
 * stay valid.
 */
#include "check/check_table.hpp"

#include "check/antenna_checks.hpp"
#include "check/header_checks.hpp"
#include "check/occupation_checks.hpp"
#include "check/position_checks.hpp"
#include "check/receiver_checks.hpp"
#include "check/station_checks.hpp"

namespace {

using enum Severity;
using enum Stage;

// Values are matched to CheckRule's members by position, so the two limits must keep their order:
// in antenna_height_range 0.05 is the low end and 3.50 the high end, which its function turns into
// 50 and 3500 mm. The stage must suit the function as well: the antenna checks dereference
// `context.occupation` without a test, so their rows need EachOccupation. By its description,
// far_off_station needs both limits passed: with a median distance of 4 km, 10 times gives 40 km
// and the 50 km limit decides; with 8 km, 80 km decides.
constexpr CheckRule CHECKS[] = {
    {"header_records_first", Error, EndOfPass, check_header_records_first, 0, 0,
     "the header record, \"*10*\", \"*12*\" and \"*13*\" missing or not the first four records"},
    {"project_dates_order", Error, EndOfPass, check_project_dates_order, 0, 0,
     "the project's start date after its end date"},
    {"job_code_blank", Error, EndOfPass, check_job_code_blank, 0, 0, "the job code blank"},
    {"agency_abbreviation_blank", Warning, EndOfPass, check_agency_abbreviation_blank, 0, 0,
     "the agency abbreviation blank"},
    {"occupation_group_incomplete", Error, EachBrokenGroup, check_group_incomplete, 0, 0,
     "a \"*25*\" without its two \"*27*\" records, or a \"*27*\" without its \"*25*\""},
    {"times_unreadable", Error, EachOccupation, check_times_unreadable, 0, 0,
     "a start or end time that is no time HHMM"},
    {"end_equals_start", Error, EachOccupation, check_end_equals_start, 0, 0,
     "the end time equal to the start time"},
    {"crosses_midnight", Note, EachOccupation, check_crosses_midnight, 0, 0,
     "the end time before the start time: the session crosses 0000 UTC"},
    {"short_occupation", Warning, EachOccupation, check_short_occupation, 15, 0,
     "an occupation shorter than the limit (minutes)"},
    {"date_outside_project", Warning, EachOccupation, check_date_outside_project, 0, 0,
     "a date outside the header's start and end dates"},
    {"keyed_twice", Error, EachOccupation, check_keyed_twice, 0, 0,
     "two occupations of one station on one date with the same session"},
    {"station_overlap", Error, EachOccupation, check_station_overlap, 0, 0,
     "two occupations of one station whose times overlap on one date"},
    {"receiver_unknown", Error, EndOfPass, check_receiver_unknown, 0, 0,
     "an occupation whose receiver number has no \"*70*\" record"},
    {"receiver_unused", Warning, EndOfPass, check_receiver_unused, 0, 0,
     "a \"*70*\" record that no occupation uses"},
    {"receiver_two_places", Error, EndOfPass, check_receiver_two_places, 0, 0,
     "one receiver at two stations at overlapping times on one date"},
    {"station_record_missing", Error, EndOfPass, check_station_record_missing, 0, 0,
     "an occupation whose SSN has no \"*80*\" record"},
    {"station_unoccupied", Warning, EndOfPass, check_station_unoccupied, 0, 0,
     "a \"*80*\" record with no occupation"},
    {"ssn_two_identifiers", Warning, EachOccupation, check_ssn_two_identifiers, 0, 0,
     "one SSN with two station identifiers in its \"*25*\" records"},
    {"identifier_two_ssns", Warning, EachOccupation, check_identifier_two_ssns, 0, 0,
     "one station identifier under two SSNs"},
    {"name_two_ssns", Warning, EachStationRecord, check_name_two_ssns, 0, 0,
     "one station name under two SSNs"},
    {"position_out_of_range", Error, EachStationRecord, check_position_out_of_range, 0, 0,
     "minutes or seconds of 60 or more, a latitude over 90 degrees, a longitude over 180"},
    {"hemisphere_code", Error, EachStationRecord, check_hemisphere_code, 0, 0,
     "a latitude code other than N/S, a longitude code other than E/W"},
    {"far_off_station", Warning, EndOfPass, check_far_off_station, 10, 50,
     "a station farther from the project's median position than limit times the median "
     "distance of all stations from it, and more than the second limit (km)"},
    {"antenna_height_missing", Error, EachOccupation, check_antenna_height_missing, 0, 0,
     "an antenna height empty, zero or not a number"},
    {"antenna_height_range", Warning, EachOccupation, check_antenna_height_range, 0.05, 3.50,
     "an antenna height outside limit - second limit (m)"},
    {"antenna_heights_apart", Warning, EachOccupation, check_antenna_heights_apart, 0.003, 0,
     "start and end antenna heights of one occupation more than the limit apart (m)"},
};

}  // namespace

// The span views the table without copying it, in the order of the rows. The names in it are
// string literals, so a name taken from a copied rule also stays valid after the copy is gone.
std::span<const CheckRule> default_check_table() { return CHECKS; }

// The rule returned is the table's own and constant; to run a check with other limits, copy it and
// change the copy.
const CheckRule* default_check(std::string_view name) {
  for (const CheckRule& rule : CHECKS) {
    // The whole name must match, letter case included: "antenna_height" does not find
    // "antenna_height_range".
    if (rule.name == name) return &rule;
  }
  // An unknown name is an ordinary result here, so the pointer has to be tested before use.
  return nullptr;
}
