#pragma once
// Test helpers: working-file records of a small project, written through the column tables.
#include <string>
#include <vector>

#include "program/state.hpp"
#include "records/column_table.hpp"
#include "records/record_tables.hpp"
#include "set_member.hpp"

namespace station_records {

// The header record of a project whose job code is `job_code`.
inline Record header(const std::string& job_code) {
  NWPRJFRM project{};
  set(project.job_code, job_code);
  set(project.sub_ag_abb, "NGS");
  set(project.date_created, "19951115");
  return write_record(header_layout::TABLE, {.project = &project});
}

// A record of `code` with `key` in columns 11 on: a stand-in for the records the sort and
// the list pass over.
inline Record other(const char* code, const std::string& key) {
  Record r = Record::from_text(std::string("      *") + code + "*");
  put_text(r, {11, 70}, key);
  return r;
}

// A station record.
inline Record station(const std::string& ssn, const std::string& name) {
  B_FILE occupation{};
  set(occupation.ssn, ssn);
  set(occupation.stat_name, name);
  set(occupation.lat, "3859000000N");
  return write_record(station_layout::TABLE, {.occupation = &occupation});
}

// The four records every project begins with.
inline std::vector<Record> project_start(const std::string& job_code = "GV") {
  return {header(job_code), other("10", "TEST NETWORK"), other("12", "951101951130"),
          other("13", "WORLD GEODETIC SYS.-84")};
}

inline std::string ssn_of(const std::string& record) {
  return std::string(column_text(record, station_layout::ssn));
}

}  // namespace station_records
