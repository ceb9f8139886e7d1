#pragma once
// The data records behind the program's forms. Each is laid out byte for byte as the
// form kit binds its form's fields: a text of width w takes w + 1 bytes on any offset, a
// one-character toggle one byte, a 16-bit integer two bytes on an even offset, and the
// comment region of the occupation form three rows of 72 bytes on an even offset; every
// record's size is rounded up to an even number of bytes (hence alignas(2)).
// Beside each record, RECORD_MEMBERS(X) names its members in order, X(record, member), for
// the compile-time proof of its layout in record_offsets_check.cpp and the tests that
// compare it with the library's binding.
#include <cstdint>

// Project header (form nwprjfrm).
struct alignas(2) NWPRJFRM {
  char date_created[9];  // its first two characters are the project's century
  char job_code[3];
  char prj_title[71];
  char sub_ag_abb[7];
  char sub_agency[43];
  char st_date[7];
  char end_date[7];
  char cop_name[19];
  char cop_init[4];
  char type_survey[2];
  char st_code[3];
  char orcl_survey[3];
  char datum_name[26];
  char ellipsoid[16];
};
#define NWPRJFRM_MEMBERS(X) \
  X(NWPRJFRM, date_created) \
  X(NWPRJFRM, job_code)     \
  X(NWPRJFRM, prj_title)    \
  X(NWPRJFRM, sub_ag_abb)   \
  X(NWPRJFRM, sub_agency)   \
  X(NWPRJFRM, st_date)      \
  X(NWPRJFRM, end_date)     \
  X(NWPRJFRM, cop_name)     \
  X(NWPRJFRM, cop_init)     \
  X(NWPRJFRM, type_survey)  \
  X(NWPRJFRM, st_code)      \
  X(NWPRJFRM, orcl_survey)  \
  X(NWPRJFRM, datum_name)   \
  X(NWPRJFRM, ellipsoid)

// Name of the BFILE to open or of a new project's file (forms retrvfrm and new_file).
struct alignas(2) RETRVFRM {
  char in_file[43];
};
#define RETRVFRM_MEMBERS(X) X(RETRVFRM, in_file)

// Name under which the BFILE is written (form savefrm).
struct alignas(2) SAVEFRM {
  char out_file[43];
};
#define SAVEFRM_MEMBERS(X) X(SAVEFRM, out_file)

// The question whether to save before leaving (form sfilefrm).
struct alignas(2) SFILEFRM {
  std::int16_t no_data;
};
#define SFILEFRM_MEMBERS(X) X(SFILEFRM, no_data)

// One comment line of an occupation: a row of the comment region. When the text is
// blank-filled to 70 columns its terminator lands in user_var.
struct alignas(2) COMMENT {
  char comments[70];
  char user_var;
  char pad;  // the row is rounded up to an even size
};
#define COMMENT_MEMBERS(X) \
  X(COMMENT, comments)     \
  X(COMMENT, user_var)     \
  X(COMMENT, pad)

// One station occupation (form b_file).
struct alignas(2) B_FILE {
  char ssn[5];  // station serial number, the station's key
  char uid[5];
  char stat_name[31];
  char lat[12];
  char lat_code[2];
  char longitude[13];
  char long_code[2];
  char elev[7];
  char elev_code[2];
  char stctry_code[3];
  char sta_type[2];
  char fix_toggle;  // one byte, non-zero when set
  char sta_order[2];
  char date[7];  // YYMMDD
  char start_utc[5];
  char end_utc[5];
  char session[2];
  char jsin[4];  // the receiver's number, key of its receiver record
  char dmi[2];
  char attn_hght[6];
  char end_hght[6];  // the antenna height measured at the end; empty: the start's
  char cable_length[3];
  char obs_init[4];
  char weather;  // one byte: the toggle that opens the weather form
  COMMENT comments[3];
};
#define B_FILE_MEMBERS(X) \
  X(B_FILE, ssn)          \
  X(B_FILE, uid)          \
  X(B_FILE, stat_name)    \
  X(B_FILE, lat)          \
  X(B_FILE, lat_code)     \
  X(B_FILE, longitude)    \
  X(B_FILE, long_code)    \
  X(B_FILE, elev)         \
  X(B_FILE, elev_code)    \
  X(B_FILE, stctry_code)  \
  X(B_FILE, sta_type)     \
  X(B_FILE, fix_toggle)   \
  X(B_FILE, sta_order)    \
  X(B_FILE, date)         \
  X(B_FILE, start_utc)    \
  X(B_FILE, end_utc)      \
  X(B_FILE, session)      \
  X(B_FILE, jsin)         \
  X(B_FILE, dmi)          \
  X(B_FILE, attn_hght)    \
  X(B_FILE, end_hght)     \
  X(B_FILE, cable_length) \
  X(B_FILE, obs_init)     \
  X(B_FILE, weather)      \
  X(B_FILE, comments)

// The key of an occupation to bring back for editing (form r_b_file).
struct alignas(2) R_B_FILE {
  char ssn[5];
  char session[2];
  char date[7];
};
#define R_B_FILE_MEMBERS(X) \
  X(R_B_FILE, ssn)          \
  X(R_B_FILE, session)      \
  X(R_B_FILE, date)

// One receiver (form instrfrm).
struct alignas(2) INSTRFRM {
  char jsin[4];
  char equip_code[4];
  char ins_man[19];
  char ins_name[23];
  char ins_model[9];
  char isn[11];
};
#define INSTRFRM_MEMBERS(X) \
  X(INSTRFRM, jsin)         \
  X(INSTRFRM, equip_code)   \
  X(INSTRFRM, ins_man)      \
  X(INSTRFRM, ins_name)     \
  X(INSTRFRM, ins_model)    \
  X(INSTRFRM, isn)

// The receiver to bring back (form rinstrfm): the same members as INSTRFRM.
using RINSTRFM = INSTRFRM;

// The sort key, "SSN" or "STATION NAME" (form sortfrm).
struct alignas(2) SORTFRM {
  char sort_key[13];
};
#define SORTFRM_MEMBERS(X) X(SORTFRM, sort_key)

// Weather readings at the start and end of an occupation (form weathrfm).
struct alignas(2) WEATHRFM {
  char start_dry_bulb[5];
  char end_dry_code[5];
  char dry_temp_code[2];
  char start_wet_bulb[5];
  char end_wet_bulb[5];
  char wet_temp_code[2];
  char start_humid[4];
  char end_humid[4];
  char start_b_press[7];
  char end_b_press[7];
  char b_press_code[3];
  char st_winfo_code[6];
  char end_winfo_code[6];
};
#define WEATHRFM_MEMBERS(X)   \
  X(WEATHRFM, start_dry_bulb) \
  X(WEATHRFM, end_dry_code)   \
  X(WEATHRFM, dry_temp_code)  \
  X(WEATHRFM, start_wet_bulb) \
  X(WEATHRFM, end_wet_bulb)   \
  X(WEATHRFM, wet_temp_code)  \
  X(WEATHRFM, start_humid)    \
  X(WEATHRFM, end_humid)      \
  X(WEATHRFM, start_b_press)  \
  X(WEATHRFM, end_b_press)    \
  X(WEATHRFM, b_press_code)   \
  X(WEATHRFM, st_winfo_code)  \
  X(WEATHRFM, end_winfo_code)

// One line of the station list: a row of the list's scrollable region.
struct alignas(2) list {
  char full_rec[43];
};
#define STATION_LIST_MEMBERS(X) X(list, full_rec)
using StationList = list;

// One station record while sorting.
struct alignas(2) station {
  char full80[81];
};
#define STATION_SORT_MEMBERS(X) X(station, full80)
using StationSort = station;
