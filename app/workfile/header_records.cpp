#include "workfile/header_records.hpp"

#include <array>
#include <cstring>

#include "records/datum_table.hpp"
#include "records/record_layouts.hpp"
#include "records/record_text.hpp"
#include "workfile/working_file.hpp"

bool begins_with_header(std::FILE* work) {
  static constexpr const char* codes[] = {nullptr, "10", "12", "13"};
  char buffer[REC_BUF];
  for (int slot = 0; slot < 4; ++slot) {
    if (read_at(work, slot * REC_LEN, buffer) != REC_LEN) return false;
    const bool right = slot == 0 ? is_header_record(buffer) : is_record(buffer, codes[slot]);
    if (!right) return false;
  }
  return true;
}

bool write_header_records(std::FILE* work, NWPRJFRM& project) {
  pad_string(project.sub_agency, 42);
  pad_string(project.prj_title, 70);
  const std::array<Record, 4> records = {
      header_record(project), title_record(project), project_record(project),
      datum_record(datum[datum_ellip(project.datum_name)])};
  if (begins_with_header(work)) return rewrite_run(work, 0, records);
  return insert_records(work, 0, records);
}

bool datum_name_valid(const char* name) {
  for (const prime_datum& row : datum) {
    if (std::strncmp(name, row.datum, 25) == 0) return true;
  }
  return false;
}
