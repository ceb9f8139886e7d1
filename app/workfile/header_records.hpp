#pragma once
// The four header records at the front of the working file.
#include <cstdio>

#include "records/form_records.hpp"

// Blank-fills the agency name and the project title in `project` itself and writes the
// header record, "*10*", "*12*" and the "*13*" record of the datum row of its datum name.
// A working file that begins with the four header records has them overwritten in place;
// any other file gets them inserted in front of its records, so that nothing is lost.
// False when a write failed.
bool write_header_records(std::FILE* work, NWPRJFRM& project);

// Whether the file's first four records are the header record, "*10*", "*12*" and "*13*".
bool begins_with_header(std::FILE* work);

// Whether the first 25 characters of `name` are the name of a row of the datum table.
bool datum_name_valid(const char* name);
