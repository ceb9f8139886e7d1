/*
 * Ties the names used in the form library to the program's functions and data records. The rows of
 * dforms share the one callback list merido, so a function entered there can be found from
 * whichever form is loaded.
 */
#include "callbacks/callbacks.hpp"

#include "records/form_records.hpp"

const kit::FUNCLIS merido[MERIDO_ROWS] = {
    {"attn_hght_func", attn_hght_func},
    {"check_func", check_func},
    {"create_bfile", create_bfile},
    {"end_hght_func", end_hght_func},
    {"list_stat_func", list_stat_func},
    {"pb_quit", pb_quit},
    {"pb_save", pb_save},
    {"PrevFileCheck", PrevFileCheck},
    {"print_func", print_func},
    {"quit", quit},
    {"quit_gps_func", quit_gps_func},
    {"read_file", read_file},
    {"retrv_data", retrv_data},
    {"retrv_instr", retrv_instr},
    {"save_data", save_data},
    {"save_header", save_header},
    {"SetToBegining", SetToBegining},
    {"SetSrToBegining", SetSrToBegining},
    {"sort80", sort80},
    {"start_project", start_project},
    {"TypeSurveyVal", TypeSurveyVal},
    {"ws_flag_func", ws_flag_func},
    {nullptr, nullptr},
};

// Pointer and size in a row come from the same record, so a record that grows takes its size
// along. retrvfrm and new_file are bound to one record: a name typed in either form lands in
// retrvfrm.in_file. The table is not const because its last column is filled at start-up.
kit::DFMINFO dforms[DFORMS_ROWS] = {
    {"nwprjfrm", &nwprjfrm, sizeof nwprjfrm, merido, nullptr},
    {"retrvfrm", &retrvfrm, sizeof retrvfrm, merido, nullptr},
    {"savefrm", &savefrm, sizeof savefrm, merido, nullptr},
    {"sfilefrm", &sfilefrm, sizeof sfilefrm, merido, nullptr},
    {"b_file", &b_file, sizeof b_file, merido, nullptr},
    {"r_b_file", &r_b_file, sizeof r_b_file, merido, nullptr},
    {"sortfrm", &sortfrm, sizeof sortfrm, merido, nullptr},
    {"instrfrm", &instrfrm, sizeof instrfrm, merido, nullptr},
    {"rinstrfm", &rinstrfm, sizeof rinstrfm, merido, nullptr},
    {"new_file", &retrvfrm, sizeof retrvfrm, merido, nullptr},
    {nullptr, nullptr, 0, nullptr, nullptr},
};
