#pragma once
// Program-wide state shared by the callbacks. Everything starts at zero or empty.
#include <cstdint>
#include <vector>

#include "records/form_records.hpp"
#include "workfile/open_working_file.hpp"

// The one instance of each form's record.
extern NWPRJFRM nwprjfrm;
extern RETRVFRM retrvfrm;
extern SAVEFRM savefrm;
extern SFILEFRM sfilefrm;
extern B_FILE b_file;
extern R_B_FILE r_b_file;
extern INSTRFRM instrfrm;
extern RINSTRFM rinstrfm;
extern SORTFRM sortfrm;
extern WEATHRFM weathrfm;

constexpr int ST_LIST_MAX = 700;  // lines of the station list

extern std::int16_t save_trigger;  // the working file holds changes not yet written as a BFILE
extern std::int16_t fileopen;      // a project is open in the working file
extern char century[3];            // first two characters of the project's creation date
extern char old_date[7];           // key of the occupation brought back for editing
extern char old_start_utc[5];
extern std::int16_t rec_exists;  // the retrieved station already has another occupation
extern StationList st_list[ST_LIST_MAX];
// The station records of the last sort; as many as the working file held.
extern std::vector<StationSort> st_sort;

// Clears every data record and all program-wide state; closes tempf if it is open.
void reset_program_state();
