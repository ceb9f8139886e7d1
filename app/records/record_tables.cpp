/*
 * Tells record kinds apart by their columns.
 */
#include "records/record_tables.hpp"

std::string_view record_code(std::string_view record) {
  const std::string_view code = column_text(record, RECORD_CODE);
  return code.size() == 2 ? code : std::string_view{};
}

bool is_record(std::string_view record, std::string_view code) {
  // Without the size test an empty code would match a record too short to have one.
  return code.size() == 2 && record_code(record) == code;
}

bool is_header_record(std::string_view record) {
  return column_equals(record, header_layout::geom, "GEOM");
}
