#include "records/record_layouts.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "records/record_tables.hpp"
#include "records/record_text.hpp"

namespace {
// The tables' sources serve reading too, so they point to writable records; writing a
// record only reads them.
template <class T>
T* in(const T& record) {
  return const_cast<T*>(&record);
}
// Whether the member holds nothing but blanks before its terminator.
template <std::size_t N>
bool is_blank_text(const char (&member)[N]) {
  for (std::size_t i = 0; i < N && member[i] != '\0'; ++i) {
    if (member[i] != ' ') return false;
  }
  return true;
}

}  // namespace

Record header_record(const NWPRJFRM& p) {
  return write_record(header_layout::TABLE, {.project = in(p)});
}

Record title_record(const NWPRJFRM& p) {
  return write_record(title_layout::TABLE, {.project = in(p)});
}

Record project_record(const NWPRJFRM& p) {
  return write_record(project_layout::TABLE, {.project = in(p)});
}

Record datum_record(const prime_datum& row) {
  NWPRJFRM names{};
  std::strncpy(names.datum_name, row.datum, sizeof names.datum_name - 1);
  std::strncpy(names.ellipsoid, row.ellip, sizeof names.ellipsoid - 1);
  Record record = write_record(datum_layout::TABLE, {.project = &names});
  // The axis and flattening digits share their columns, split differently by row.
  put_text(record, datum_layout::parameters, std::string(row.semi) + row.inv_flat);
  return record;
}

Record occupation_record(const B_FILE& o, int day_of_year) {
  Record record = write_record(occupation_layout::TABLE, {.occupation = in(o)});
  put_number(record, occupation_layout::day_of_year, day_of_year);
  // The last digit of the year; a blank when the date has no second character.
  put_text(record, occupation_layout::year_digit,
           field_text(o.date, sizeof o.date - 1).substr(1, 1));
  return record;
}

Record comment_record(const COMMENT& c) {
  return write_record(comment_layout::TABLE, {.comment = in(c)});
}

Record start_record(const B_FILE& o, const WEATHRFM& w) {
  return write_record(start_layout::TABLE, {.occupation = in(o), .weather = in(w)});
}

Record end_record(const B_FILE& o, const WEATHRFM& w) {
  Record record = write_record(end_layout::TABLE, {.occupation = in(o), .weather = in(w)});
  // An end height left empty is the start height, measured once.
  if (is_blank_text(o.end_hght)) {
    put_text(record, time_layout::attn_hght, field_text(o.attn_hght, sizeof o.attn_hght - 1));
  }
  return record;
}

Record receiver_record(const INSTRFRM& r) {
  return write_record(receiver_layout::TABLE, {.receiver = in(r)});
}

Record station_record(const B_FILE& o) {
  return write_record(station_layout::TABLE, {.occupation = in(o)});
}

Record fix_record(const B_FILE& o, const NWPRJFRM& p) {
  return write_record(fix_layout::TABLE, {.project = in(p), .occupation = in(o)});
}
