#pragma once
// A small project whose records the check finds nothing in: four stations a few
// kilometres apart, one occupation each on 5 March 1996, two receivers. A test changes one
// value (or one record) and expects the finding of that fault.
#include <cstring>
#include <string>
#include <vector>

#include "check/project_check.hpp"
#include "records/day_of_year.hpp"
#include "records/record_layouts.hpp"
#include "records/record_text.hpp"

namespace check_test {

template <std::size_t N>
void set(char (&member)[N], const std::string& text) {
  std::memset(member, 0, N);
  substr(text.c_str(), member, 0, static_cast<int>(N - 1));
}

struct Occ {
  std::string ssn, session, date, start, end, jsin, height, end_height, uid;
};
struct Sta {
  std::string ssn, name, lat, lat_code, lon, lon_code;
};

struct Project {
  std::string job_code = "AB", agency = "NGS", start = "960301", end = "960331";
  std::vector<Occ> occupations = {
      {"0001", "A", "960305", "1400", "1800", "067", "1.524", "", "N001"},
      {"0002", "A", "960305", "1400", "1800", "068", "1.610", "", "E002"},
      {"0003", "B", "960305", "1900", "2300", "067", "1.400", "", "S003"},
      {"0004", "B", "960305", "1900", "2300", "068", "1.455", "", "W004"},
  };
  std::vector<std::string> receivers = {"067", "068"};
  std::vector<Sta> stations = {
      {"0001", "NORTH BASE", "38591234567", "N", "076512345678", "W"},
      {"0002", "EAST BASE", "38584000000", "N", "076491000000", "W"},
      {"0003", "SOUTH BASE", "38570500000", "N", "076523000000", "W"},
      {"0004", "WEST BASE", "38580000000", "N", "076540000000", "W"},
  };

  // The records in the order of the working file: header, *10*, *12*, *13*, the groups
  // (the first with one comment line), the receivers, the stations.
  std::vector<Record> records() const {
    NWPRJFRM header{};
    set(header.date_created, "19960301");
    set(header.job_code, job_code);
    set(header.prj_title, "CHECK PROJECT");
    set(header.sub_ag_abb, agency);
    set(header.sub_agency, "NATIONAL GEODETIC SURVEY");
    set(header.st_date, start);
    set(header.end_date, end);
    std::vector<Record> out = {header_record(header), title_record(header), project_record(header),
                               datum_record(datum[0])};
    bool first = true;
    for (const Occ& o : occupations) {
      B_FILE b{};
      set(b.ssn, o.ssn);
      set(b.session, o.session);
      set(b.date, o.date);
      set(b.start_utc, o.start);
      set(b.end_utc, o.end);
      set(b.jsin, o.jsin);
      set(b.attn_hght, o.height);
      set(b.end_hght, o.end_height);
      set(b.uid, o.uid);
      WEATHRFM w{};
      out.push_back(occupation_record(b, JulianDate(b.date, "19")));
      if (first) {
        COMMENT c{};
        set(c.comments, "clear sky");
        out.push_back(comment_record(c));
        first = false;
      }
      out.push_back(start_record(b, w));
      out.push_back(end_record(b, w));
    }
    for (const std::string& jsin : receivers) {
      INSTRFRM r{};
      set(r.jsin, jsin);
      set(r.ins_man, "TRIMBLE");
      out.push_back(receiver_record(r));
    }
    for (const Sta& s : stations) {
      B_FILE b{};
      set(b.ssn, s.ssn);
      set(b.stat_name, s.name);
      set(b.lat, s.lat);
      set(b.lat_code, s.lat_code);
      set(b.longitude, s.lon);
      set(b.long_code, s.lon_code);
      out.push_back(station_record(b));
    }
    return out;
  }
};

// The check over the records, numbered from 1 as working-file records.
inline std::vector<Finding> check(const std::vector<Record>& records,
                                  std::span<const CheckRule> table = default_check_table()) {
  ProjectCheck check(PositionKind::WorkingFileRecord, table);
  long at = 0;
  for (const Record& record : records) check.feed(record.text(), ++at);
  return check.finish();
}

}  // namespace check_test
