#pragma once
// The data records behind the program's forms. Each is laid out byte for byte as the
// form kit binds its form's fields: a text of width w takes w + 1 bytes on any offset, a
// one-character toggle one byte, a 16-bit integer two bytes on an even offset, and the
// comment region of the occupation form three rows of 72 bytes on an even offset; every
// record's size is rounded up to an even number of bytes (hence alignas(2)).
// The offsets are proved at compile time in record_offsets_check.cpp.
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

// Name of the BFILE to open or of a new project's file (forms retrvfrm and new_file).
struct alignas(2) RETRVFRM {
  char in_file[43];
};

// Name under which the BFILE is written (form savefrm).
struct alignas(2) SAVEFRM {
  char out_file[43];
};

// The question whether to save before leaving (form sfilefrm).
struct alignas(2) SFILEFRM {
  std::int16_t no_data;
};

// One comment line of an occupation: a row of the comment region. When the text is
// blank-filled to 70 columns its terminator lands in user_var.
struct alignas(2) COMMENT {
  char comments[70];
  char user_var;
  char pad;  // the row is rounded up to an even size
};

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

// The key of an occupation to bring back for editing (form r_b_file).
struct alignas(2) R_B_FILE {
  char ssn[5];
  char session[2];
  char date[7];
};

// One receiver (form instrfrm).
struct alignas(2) INSTRFRM {
  char jsin[4];
  char equip_code[4];
  char ins_man[19];
  char ins_name[23];
  char ins_model[9];
  char isn[11];
};

// The receiver to bring back (form rinstrfm): the same members as INSTRFRM.
using RINSTRFM = INSTRFRM;

// The sort key, "SSN" or "STATION NAME" (form sortfrm).
struct alignas(2) SORTFRM {
  char sort_key[13];
};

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

// One line of the station list: a row of the list's scrollable region.
struct alignas(2) list {
  char full_rec[43];
};
using StationList = list;

// One station record while sorting.
struct alignas(2) station {
  char full80[81];
};
using StationSort = station;
