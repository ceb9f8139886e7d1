#pragma once
// Test helpers: one keyed project header, occupation and weather, for the tests that need a
// record of each filled in every member.
#include <string>

#include "program/state.hpp"
#include "set_member.hpp"

namespace sample_records {

// The project header as keyed: every member but the ellipsoid, which follows the datum.
inline NWPRJFRM sample_project() {
  NWPRJFRM p{};
  set(p.date_created, "19960301");
  set(p.job_code, "AB");
  set(p.prj_title, "HIGH ACCURACY NETWORK");
  set(p.sub_ag_abb, "NGS");
  set(p.sub_agency, "NATIONAL GEODETIC SURVEY");
  set(p.st_date, "960301");
  set(p.end_date, "960415");
  set(p.cop_name, "JOHN SMITH");
  set(p.cop_init, "JRS");
  set(p.type_survey, "G");
  set(p.st_code, "MD");
  set(p.orcl_survey, "B");
  set(p.datum_name, "WORLD GEODETIC SYS.-84   ");
  return p;
}

// A station and its occupation, every value keyed; no toggle set and no comment line.
inline B_FILE sample_occupation() {
  B_FILE o{};
  set(o.ssn, "0012");
  set(o.uid, "AB12");
  set(o.stat_name, "STATION ONE");
  set(o.lat, "385959.1234");
  set(o.lat_code, "N");
  set(o.longitude, "0770000.5678");
  set(o.long_code, "W");
  set(o.elev, "123.4");
  set(o.elev_code, "E");
  set(o.stctry_code, "24");
  set(o.sta_type, "A");
  set(o.sta_order, "1");
  set(o.date, "960301");
  set(o.start_utc, "1230");
  set(o.end_utc, "1745");
  set(o.session, "A");
  set(o.jsin, "067");
  set(o.dmi, "X");
  set(o.attn_hght, "1.523");
  set(o.cable_length, "10");
  set(o.obs_init, "JRS");
  return o;
}

// Start and end readings and their units.
inline WEATHRFM sample_weather() {
  WEATHRFM w{};
  set(w.start_dry_bulb, "21.5");
  set(w.end_dry_code, "25.0");
  set(w.dry_temp_code, "C");
  set(w.start_wet_bulb, "18.0");
  set(w.end_wet_bulb, "19.5");
  set(w.wet_temp_code, "F");
  set(w.start_humid, "55");
  set(w.end_humid, "60");
  set(w.start_b_press, "1013.2");
  set(w.end_b_press, "1009.8");
  set(w.b_press_code, "MB");
  set(w.st_winfo_code, "12345");
  set(w.end_winfo_code, "543");
  return w;
}

// The header the callbacks' tests save before anything else, keyed into nwprjfrm: the date
// created, job code, title and datum.
inline void key_header() {
  set(nwprjfrm.date_created, "19951115");
  set(nwprjfrm.job_code, "GV");
  set(nwprjfrm.prj_title, "TEST NETWORK");
  set(nwprjfrm.datum_name, "WORLD GEODETIC SYS.-84   ");
}

// A short occupation of station `ssn` keyed into b_file, with `comments` comment lines in use.
inline void key_occupation(const std::string& ssn, const std::string& start, int comments) {
  b_file = {};
  set(b_file.ssn, ssn);
  set(b_file.stat_name, "STATION " + ssn);
  set(b_file.date, "951106");
  set(b_file.start_utc, start);
  set(b_file.end_utc, "1800");
  set(b_file.session, "A");
  set(b_file.jsin, "067");
  for (int i = 0; i < comments; ++i)
    set(b_file.comments[i].comments, "COMMENT " + std::to_string(i));
}

// Receiver `jsin` keyed into instrfrm.
inline void key_receiver(const std::string& jsin) {
  instrfrm = {};
  set(instrfrm.jsin, jsin);
  set(instrfrm.equip_code, "TRM");
  set(instrfrm.ins_man, "TRIMBLE NAVIGATION");
}

}  // namespace sample_records
