#pragma once
// Every record the program writes, from its data records to exactly 80 characters.
// Each value is cut at its field's width and blank-filled to it, so every field starts in
// its own column whatever was keyed.
#include "records/datum_table.hpp"
#include "records/form_records.hpp"
#include "records/record.hpp"

// The header record: job code in columns 8-9, "GEOMVECT", agency abbreviation and name,
// creation date in columns 73-80.
Record header_record(const NWPRJFRM& project);
// "*10*": the project title.
Record title_record(const NWPRJFRM& project);
// "*12*": start and end date, initials, name, survey type, state code, order and class.
Record project_record(const NWPRJFRM& project);
// "*13*": datum name, ellipsoid name and parameters of a row of the datum table.
Record datum_record(const prime_datum& row);
// "*25*": the occupation, with its day of the year (three digits) in columns 16-18.
Record occupation_record(const B_FILE& occupation, int day_of_year);
// "*26*": one comment line.
Record comment_record(const COMMENT& line);
// The first "*27*": the start of the occupation and its starting weather.
Record start_record(const B_FILE& occupation, const WEATHRFM& weather);
// The second "*27*": the end of the occupation, its antenna height at the end (the start
// height when none was keyed) and its closing weather.
Record end_record(const B_FILE& occupation, const WEATHRFM& weather);
// "*70*": a receiver.
Record receiver_record(const INSTRFRM& receiver);
// "*80*": a station.
Record station_record(const B_FILE& occupation);
// "*90*": a station saved with its fix toggle set, with the agency abbreviation.
Record fix_record(const B_FILE& occupation, const NWPRJFRM& project);
