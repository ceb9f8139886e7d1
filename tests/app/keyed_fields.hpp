#pragma once
// Test helpers: the values the program tests key into a form, field by field, by the
// fields' names in the form library.
#include <string>
#include <utility>
#include <vector>

namespace keyed_fields {

using Values = std::vector<std::pair<std::string, std::string>>;

// The project header of the program's tests (the datum is taken from its list after them).
inline Values header() {
  return {{"date_created", "19951115"},
          {"job_code", "GV"},
          {"prj_title", "TEST NETWORK"},
          {"sub_ag_abb", "NGS"},
          {"sub_agency", "NATIONAL GEODETIC SURVEY"},
          {"st_date", "951101"},
          {"end_date", "951130"},
          {"cop_name", "J SMITH"},
          {"cop_init", "JRS"},
          {"type_survey", "G"},
          {"st_code", "MD"},
          {"orcl_survey", "B1"}};
}

// Station 0001 SOUTH BASE occupied 2300-0100 (across 0000 UTC) with receiver 067 and the
// antenna height `height` at the start only.
inline Values occupation_across_midnight(const std::string& height) {
  return {{"uid", "SOBA"},
          {"stat_name", "SOUTH BASE"},
          {"lat", "38591234567"},
          {"lat_code", "N"},
          {"longitude", "076512345678"},
          {"long_code", "W"},
          {"start_utc", "2300"},
          {"end_utc", "0100"},
          {"jsin", "067"},
          {"attn_hght", height},
          {"end_hght", ""}};
}

// `values` with the field `name` keyed as `value` instead.
inline Values with(Values values, const std::string& name, const std::string& value) {
  for (auto& [field, keyed] : values)
    if (field == name) keyed = value;
  return values;
}

}  // namespace keyed_fields
