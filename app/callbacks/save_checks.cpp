/*
 * Two guards over the form and the working file, each returning true after showing its message and
 * false, silently, when the work may go on.
 */
#include "callbacks/save_checks.hpp"

#include <cstring>
#include <string_view>

#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/form_records.hpp"
#include "records/record.hpp"
#include "records/record_tables.hpp"
#include "workfile/working_file.hpp"

namespace {

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

bool refuse_blank_datum() {
  if (!blank(nwprjfrm.datum_name)) return false;
  Error("Datum: press F2 and choose one of the four names");
  return true;
}

bool refuse_without_header() {
  // An empty working file is the write's own to refuse: it holds no record.
  char first[REC_BUF];
  const std::size_t got = read_at(tempf, 0, first);
  // Nothing read passes as the empty file; a first record shorter than REC_LEN is refused just
  // like one that is no header.
  if (got == 0 || (got == REC_LEN && is_header_record(first))) return false;
  Error("The project has no header: key it in Project - Header first");
  return true;
}
