#include "workfile/header_records.hpp"

#include <array>
#include <cstring>

#include "records/datum_table.hpp"
#include "records/record_layouts.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

constexpr const char* BLOCK_CODES[] = {"10", "12", "13"};
constexpr std::size_t SEQUENCE_COLUMNS = 6;

// How many of the first records are a header block, whole or with records missing: the
// header record, then "*10*", "*12*" and "*13*" records in that order, any of them absent.
int header_block_length(std::FILE* work) {
  char buffer[REC_BUF];
  if (read_at(work, 0, buffer) != REC_LEN || !is_header_record(buffer)) return 0;
  int slots = 1;
  for (const char* code : BLOCK_CODES) {
    if (read_at(work, slots * REC_LEN, buffer) != REC_LEN) break;
    if (is_record(buffer, code)) ++slots;
  }
  return slots;
}

}  // namespace

bool begins_with_header(std::FILE* work) { return header_block_length(work) == 4; }

namespace {

std::array<Record, 4> header_block(NWPRJFRM& project) {
  pad_string(project.sub_agency, 42);
  pad_string(project.prj_title, 70);
  return {header_record(project), title_record(project), project_record(project),
          datum_record(datum[datum_ellip(project.datum_name)])};
}

}  // namespace

bool header_records_hold(std::FILE* work, NWPRJFRM& project) {
  if (!begins_with_header(work)) return false;
  const std::array<Record, 4> records = header_block(project);
  char buffer[REC_BUF];
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (read_at(work, static_cast<Offset>(i) * REC_LEN, buffer) != REC_LEN) return false;
    // The sequence columns do not count: a BFILE read back keeps its line numbers there,
    // and every write numbers the lines again.
    if (records[i].text().substr(SEQUENCE_COLUMNS) !=
        std::string_view(buffer, REC_LEN).substr(SEQUENCE_COLUMNS))
      return false;
  }
  return true;
}

bool write_header_records(std::FILE* work, NWPRJFRM& project) {
  const std::array<Record, 4> records = header_block(project);
  // One header block: the records there are rewritten, only the missing ones make room (a
  // file that does not begin with a header record gets all four in front of its records).
  const int present = header_block_length(work);
  WorkingFileChange change(work);
  return open_gap(work, 0, 4 - present) && rewrite_run(work, 0, records) && change.commit();
}

std::string header_job_code(std::FILE* work) {
  char buffer[REC_BUF];
  if (read_at(work, 0, buffer) == 0 || !is_header_record(buffer)) return {};
  std::string code(column_text(buffer, header_layout::job_code));
  while (!code.empty() && code.back() == ' ') code.pop_back();
  return code;
}

bool datum_name_valid(const char* name) { return datum_row(name) >= 0; }
