#pragma once
// The four header records at the front of the working file.
#include <cstdio>
#include <string>

#include "records/form_records.hpp"

// Blank-fills the agency name and the project title in `project` itself and writes the
// header record, "*10*", "*12*" and the "*13*" record of the datum row of its datum name.
// The header records at the front of the file (the header record, then "*10*", "*12*" and
// "*13*" in that order, any of these three missing) are overwritten in place and only the
// missing ones inserted, so the file keeps one header block; a file that does not begin
// with a header record gets all four in front of its records, so that nothing is lost.
// False when a write failed or the room could not be reserved (the file is then as it was).
bool write_header_records(std::FILE* work, NWPRJFRM& project);

// Whether the file begins with the very header records write_header_records would write
// for `project` (whose agency name and title it blank-fills likewise).
bool header_records_hold(std::FILE* work, NWPRJFRM& project);

// Whether the file's first four records are the header record, "*10*", "*12*" and "*13*".
bool begins_with_header(std::FILE* work);

// The job code of the header record in the first slot, without trailing blanks; empty
// when the file does not begin with a header record.
std::string header_job_code(std::FILE* work);

// Whether `name` is the name of a row of the datum table, trailing blanks aside.
bool datum_name_valid(const char* name);
