#include "records/record_layouts.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "records/record_text.hpp"

namespace {

// The record templates print into this; every template with its fitted values is 80
// characters, and Record::from_text keeps it at 80 whatever happens.
struct Line {
  char chars[2 * REC_BUF];
};

Record to_record(const Line& line) { return Record::from_text(line.chars); }

const std::string BLANKS_25(25, ' ');
const std::string BLANKS_48(48, ' ');
const std::string BLANKS_60(60, ' ');

}  // namespace

Record header_record(const NWPRJFRM& p) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *%s*GEOMVECT%s%s      %s",
                field_text(p.job_code, 2).c_str(), field_text(p.sub_ag_abb, 6).c_str(),
                field_text(p.sub_agency, 42).c_str(), field_text(p.date_created, 8).c_str());
  return to_record(line);
}

Record title_record(const NWPRJFRM& p) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *10*%s", field_text(p.prj_title, 70).c_str());
  return to_record(line);
}

Record project_record(const NWPRJFRM& p) {
  Line line;
  // The initials stand before the name.
  std::snprintf(line.chars, sizeof line.chars,
                "      *12*%s%s%s%s                                %s%s%s",
                field_text(p.st_date, 6).c_str(), field_text(p.end_date, 6).c_str(),
                field_text(p.cop_init, 3).c_str(), field_text(p.cop_name, 18).c_str(),
                field_text(p.type_survey, 1).c_str(), field_text(p.st_code, 2).c_str(),
                field_text(p.orcl_survey, 2).c_str());
  return to_record(line);
}

Record datum_record(const prime_datum& row) {
  // The axis and flattening digits share columns 52-71, split differently by row.
  const std::string parameters = std::string(row.semi) + row.inv_flat;
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *13*%s%s%s         ",
                field_text(row.datum, 25).c_str(), field_text(row.ellip, 16).c_str(),
                field_text(parameters.c_str(), 20).c_str());
  return to_record(line);
}

Record occupation_record(const B_FILE& o, int day_of_year) {
  // Three digits whatever the caller passes; a day of the year is 1 to 366.
  const int day = std::clamp(day_of_year, 0, 999);
  // Column 19 is the last digit of the year; a blank when the date has no second character.
  const char year_digit = field_text(o.date, 6)[1];
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *25*%s%s%03d%c%s%s%s%s%s%s",
                field_text(o.ssn, 4).c_str(), field_text(o.dmi, 1).c_str(), day, year_digit,
                field_text(o.session, 1).c_str(), field_text(o.uid, 4).c_str(),
                field_text(o.obs_init, 3).c_str(), field_text(o.jsin, 3).c_str(),
                field_text(o.cable_length, 2).c_str(), BLANKS_48.c_str());
  return to_record(line);
}

Record comment_record(const COMMENT& c) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *26*%s", field_text(c.comments, 70).c_str());
  return to_record(line);
}

namespace {

// Both "*27*" records share one template; they differ in the time and the readings.
Record time_record(const B_FILE& o, const char* utc, const char* dry_bulb, const char* wet_bulb,
                   const char* humid, const char* b_press, const char* winfo_code,
                   const WEATHRFM& w) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *27*%s%s%s%s%s%s%s%s%s%s%s%s%s",
                field_text(o.ssn, 4).c_str(), field_text(o.date, 6).c_str(),
                field_text(utc, 4).c_str(), field_text(o.attn_hght, 5).c_str(),
                field_text(dry_bulb, 4).c_str(), field_text(w.dry_temp_code, 1).c_str(),
                field_text(wet_bulb, 4).c_str(), field_text(w.wet_temp_code, 1).c_str(),
                field_text(humid, 3).c_str(), field_text(b_press, 6).c_str(),
                field_text(w.b_press_code, 2).c_str(), field_text(winfo_code, 5).c_str(),
                BLANKS_25.c_str());
  return to_record(line);
}

}  // namespace

Record start_record(const B_FILE& o, const WEATHRFM& w) {
  return time_record(o, o.start_utc, w.start_dry_bulb, w.start_wet_bulb, w.start_humid,
                     w.start_b_press, w.st_winfo_code, w);
}

Record end_record(const B_FILE& o, const WEATHRFM& w) {
  return time_record(o, o.end_utc, w.end_dry_code, w.end_wet_bulb, w.end_humid, w.end_b_press,
                     w.end_winfo_code, w);
}

Record receiver_record(const INSTRFRM& r) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *70*%s%s%s%s%s%s%s%s",
                field_text(r.jsin, 3).c_str(), field_text(r.equip_code, 3).c_str(), "1000", "MM",
                field_text(r.ins_man, 18).c_str(), field_text(r.ins_name, 22).c_str(),
                field_text(r.ins_model, 8).c_str(), field_text(r.isn, 10).c_str());
  return to_record(line);
}

Record station_record(const B_FILE& o) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *80*%s%s%s%s%s%s%s%s%s%s%s",
                field_text(o.ssn, 4).c_str(), field_text(o.stat_name, 30).c_str(),
                field_text(o.lat, 11).c_str(), field_text(o.lat_code, 1).c_str(),
                field_text(o.longitude, 12).c_str(), field_text(o.long_code, 1).c_str(),
                field_text(o.elev, 6).c_str(), field_text(o.elev_code, 1).c_str(),
                field_text(o.stctry_code, 2).c_str(), field_text(o.sta_type, 1).c_str(),
                field_text(o.sta_order, 1).c_str());
  return to_record(line);
}

Record fix_record(const B_FILE& o, const NWPRJFRM& p) {
  Line line;
  std::snprintf(line.chars, sizeof line.chars, "      *90*%s%s%s", field_text(o.ssn, 4).c_str(),
                field_text(p.sub_ag_abb, 6).c_str(), BLANKS_60.c_str());
  return to_record(line);
}
