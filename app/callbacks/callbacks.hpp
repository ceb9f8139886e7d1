#pragma once
// Every function the form library names, the callback list that lets the kit find them,
// and the forms table that binds the menu's forms to their data records.
#include <cstdint>

#include "kit/callbacks.hpp"

using kit::Form;

// The callback list: 33 named functions and the closing null row.
constexpr int MERIDO_ROWS = 34;
extern const kit::FUNCLIS merido[MERIDO_ROWS];

// The forms table: ten forms and the closing null row. The choice lists are put into the
// first ten rows at start-up.
constexpr int DFORMS_ROWS = 11;
extern kit::DFMINFO dforms[DFORMS_ROWS];

// Leaving forms and the program, moving the cursor.
std::int16_t quit(Form* fmp);
std::int16_t pb_quit(Form* fmp);
std::int16_t SetToBegining(Form* fmp);
std::int16_t SetSrToBegining(Form* fmp);
std::int16_t quit_gps_func(Form* fmp);

// The project header.
std::int16_t save_header(Form* fmp);
std::int16_t TypeSurveyVal(Form* fmp);

// Opening a BFILE, starting a new project.
std::int16_t PrevFileCheck(Form* fmp);
// The form new_file left by F10: the new project starts, the working file is emptied.
std::int16_t start_project(Form* fmp);
std::int16_t read_file(Form* fmp);

// Writing and printing the BFILE.
std::int16_t create_bfile(Form* fmp);
std::int16_t print_func(Form* fmp);

// The occupation and its weather.
std::int16_t save_data(Form* fmp);
std::int16_t ws_flag_func(Form* fmp);
// Validation functions of their fields: the position in degrees, minutes and seconds, a
// humidity in percent, the end time against the start.
std::int16_t check_latitude(Form* fmp);
std::int16_t check_longitude(Form* fmp);
std::int16_t check_humidity(Form* fmp);
std::int16_t check_end_utc(Form* fmp);
// Leaving the antenna height at the start or at the end: a height outside its plausible
// range is a warning; the end height shows how far apart the two are.
std::int16_t attn_hght_func(Form* fmp);
std::int16_t end_hght_func(Form* fmp);

// The receiver records.
std::int16_t pb_save(Form* fmp);
std::int16_t retrv_instr(Form* fmp);

// Bringing an occupation back for editing.
std::int16_t retrv_data(Form* fmp);

// The station list and the sort of the station records.
std::int16_t list_stat_func(Form* fmp);
std::int16_t sort80(Form* fmp);

// Project - Check: the list of the project check's findings (app/views/check_list.cpp).
std::int16_t check_func(Form* fmp);
// Finding and correcting: the occupation list (Enter edits, Del deletes), the removal of an
// occupation and of a receiver, a station renumbered.
std::int16_t list_occ_func(Form* fmp);
std::int16_t remove_occ_func(Form* fmp);
std::int16_t remove_rcv_func(Form* fmp);
std::int16_t renumber_func(Form* fmp);

// F2 on a field whose value must be one the project holds (an occupation's key, a receiver
// number, the BFILE to open): the list of them, a choice filling the field. The forms'
// beginnings give it to their forms as key filter.
bool pick_list_keys(Form* fmp, int key);
// Stations - Map, Occupation - Timeline, Project - Summary: the project drawn
// (app/views/station_map_view.cpp, occupation_timeline_view.cpp, project_summary_view.cpp).
std::int16_t map_func(Form* fmp);
std::int16_t timeline_func(Form* fmp);
std::int16_t summary_func(Form* fmp);
