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

// `values` with the field `name` keyed as `value` instead.
inline Values with(Values values, const std::string& name, const std::string& value) {
  for (auto& [field, keyed] : values)
    if (field == name) keyed = value;
  return values;
}

}  // namespace keyed_fields
