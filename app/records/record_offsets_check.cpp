// Compile-time proof that every data record lies exactly as the form kit binds its form:
// each member at the offset the binding rule gives it and with the storage its field takes.
#include <cstddef>
#include <type_traits>

#include "records/form_records.hpp"

#define MEMBER_AT(type, member, offset, size)                                     \
  static_assert(offsetof(type, member) == (offset), #type "." #member " offset"); \
  static_assert(sizeof(type::member) == (size), #type "." #member " size")

static_assert(std::is_standard_layout_v<NWPRJFRM>);
MEMBER_AT(NWPRJFRM, date_created, 0, 9);
MEMBER_AT(NWPRJFRM, job_code, 9, 3);
MEMBER_AT(NWPRJFRM, prj_title, 12, 71);
MEMBER_AT(NWPRJFRM, sub_ag_abb, 83, 7);
MEMBER_AT(NWPRJFRM, sub_agency, 90, 43);
MEMBER_AT(NWPRJFRM, st_date, 133, 7);
MEMBER_AT(NWPRJFRM, end_date, 140, 7);
MEMBER_AT(NWPRJFRM, cop_name, 147, 19);
MEMBER_AT(NWPRJFRM, cop_init, 166, 4);
MEMBER_AT(NWPRJFRM, type_survey, 170, 2);
MEMBER_AT(NWPRJFRM, st_code, 172, 3);
MEMBER_AT(NWPRJFRM, orcl_survey, 175, 3);
MEMBER_AT(NWPRJFRM, datum_name, 178, 26);
MEMBER_AT(NWPRJFRM, ellipsoid, 204, 16);
static_assert(sizeof(NWPRJFRM) == 220);

MEMBER_AT(RETRVFRM, in_file, 0, 43);
static_assert(sizeof(RETRVFRM) == 44);

MEMBER_AT(SAVEFRM, out_file, 0, 43);
static_assert(sizeof(SAVEFRM) == 44);

MEMBER_AT(SFILEFRM, no_data, 0, 2);
static_assert(sizeof(SFILEFRM) == 2);

MEMBER_AT(COMMENT, comments, 0, 70);
MEMBER_AT(COMMENT, user_var, 70, 1);
MEMBER_AT(COMMENT, pad, 71, 1);
static_assert(sizeof(COMMENT) == 72);

static_assert(std::is_standard_layout_v<B_FILE>);
MEMBER_AT(B_FILE, ssn, 0, 5);
MEMBER_AT(B_FILE, uid, 5, 5);
MEMBER_AT(B_FILE, stat_name, 10, 31);
MEMBER_AT(B_FILE, lat, 41, 12);
MEMBER_AT(B_FILE, lat_code, 53, 2);
MEMBER_AT(B_FILE, longitude, 55, 13);
MEMBER_AT(B_FILE, long_code, 68, 2);
MEMBER_AT(B_FILE, elev, 70, 7);
MEMBER_AT(B_FILE, elev_code, 77, 2);
MEMBER_AT(B_FILE, stctry_code, 79, 3);
MEMBER_AT(B_FILE, sta_type, 82, 2);
MEMBER_AT(B_FILE, fix_toggle, 84, 1);
MEMBER_AT(B_FILE, sta_order, 85, 2);
MEMBER_AT(B_FILE, date, 87, 7);
MEMBER_AT(B_FILE, start_utc, 94, 5);
MEMBER_AT(B_FILE, end_utc, 99, 5);
MEMBER_AT(B_FILE, session, 104, 2);
MEMBER_AT(B_FILE, jsin, 106, 4);
MEMBER_AT(B_FILE, dmi, 110, 2);
MEMBER_AT(B_FILE, attn_hght, 112, 6);
MEMBER_AT(B_FILE, end_hght, 118, 6);
MEMBER_AT(B_FILE, cable_length, 124, 3);
MEMBER_AT(B_FILE, obs_init, 127, 4);
MEMBER_AT(B_FILE, weather, 131, 1);
MEMBER_AT(B_FILE, comments, 132, 3 * 72);
static_assert(sizeof(B_FILE) == 348);

MEMBER_AT(R_B_FILE, ssn, 0, 5);
MEMBER_AT(R_B_FILE, session, 5, 2);
MEMBER_AT(R_B_FILE, date, 7, 7);
static_assert(sizeof(R_B_FILE) == 14);

MEMBER_AT(INSTRFRM, jsin, 0, 4);
MEMBER_AT(INSTRFRM, equip_code, 4, 4);
MEMBER_AT(INSTRFRM, ins_man, 8, 19);
MEMBER_AT(INSTRFRM, ins_name, 27, 23);
MEMBER_AT(INSTRFRM, ins_model, 50, 9);
MEMBER_AT(INSTRFRM, isn, 59, 11);
static_assert(sizeof(INSTRFRM) == 70);

MEMBER_AT(SORTFRM, sort_key, 0, 13);
static_assert(sizeof(SORTFRM) == 14);

MEMBER_AT(WEATHRFM, start_dry_bulb, 0, 5);
MEMBER_AT(WEATHRFM, end_dry_code, 5, 5);
MEMBER_AT(WEATHRFM, dry_temp_code, 10, 2);
MEMBER_AT(WEATHRFM, start_wet_bulb, 12, 5);
MEMBER_AT(WEATHRFM, end_wet_bulb, 17, 5);
MEMBER_AT(WEATHRFM, wet_temp_code, 22, 2);
MEMBER_AT(WEATHRFM, start_humid, 24, 4);
MEMBER_AT(WEATHRFM, end_humid, 28, 4);
MEMBER_AT(WEATHRFM, start_b_press, 32, 7);
MEMBER_AT(WEATHRFM, end_b_press, 39, 7);
MEMBER_AT(WEATHRFM, b_press_code, 46, 3);
MEMBER_AT(WEATHRFM, st_winfo_code, 49, 6);
MEMBER_AT(WEATHRFM, end_winfo_code, 55, 6);
static_assert(sizeof(WEATHRFM) == 62);

MEMBER_AT(StationList, full_rec, 0, 43);
static_assert(sizeof(StationList) == 44);

MEMBER_AT(StationSort, full80, 0, 81);
static_assert(sizeof(StationSort) == 82);
