// Saving the occupation form b_file into the working file.
#include <cstdio>
#include <cstring>

#include "callbacks/callbacks.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/comment_line.hpp"
#include "records/day_of_year.hpp"
#include "records/record_layouts.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"
#include "workfile/occupation_save.hpp"

namespace {

// A comment line gives a record when its first or its second character is no blank.
bool in_use(const COMMENT& line) { return line.comments[0] != ' ' || line.comments[1] != ' '; }

OccupationRecords occupation_records() {
  OccupationRecords r{.occupation = occupation_record(b_file, JulianDate(b_file.date, century)),
                      .comments = {},
                      .start = start_record(b_file, weathrfm),
                      .end = end_record(b_file, weathrfm),
                      .station = station_record(b_file),
                      .fix = std::nullopt};
  for (const COMMENT& line : b_file.comments) {
    if (in_use(line)) r.comments.push_back(comment_record(line));
  }
  if (b_file.fix_toggle != 0) r.fix = fix_record(b_file, nwprjfrm);
  return r;
}

template <std::size_t N>
void copy_column(const Record& record, Column column, char (&member)[N]) {
  const std::string_view text = column_text(record.text(), column);
  const std::size_t n = text.size() < N ? text.size() : N - 1;
  std::memcpy(member, text.data(), n);
  member[n] = '\0';
}

}  // namespace

std::int16_t save_data(Form* fmp) {
  // The answer "y" to a question of the form: leave it, nothing is saved.
  if (kit::_ki_last == 'Y' || kit::_ki_last == 'y') {
    kit::sfm_nextitem(kit::NAV_QUIT, fmp);
    return 1;
  }
  save_trigger = 1;
  for (COMMENT& line : b_file.comments) pad_comment(line);
  pad_string(b_file.stat_name, station_layout::stat_name.width);

  const OccupationRecords records = occupation_records();
  if (!save_occupation(records, old_date, old_start_utc)) {
    report_failure(fmp, "The occupation could not be written to the working file temp");
    return 1;
  }
  // The form now shows the occupation just saved: a second save rewrites the same group.
  copy_column(records.start, time_layout::date, old_date);
  copy_column(records.start, time_layout::utc, old_start_utc);
  rec_exists = 1;
  kit::fm_saved(fmp);
  char text[81];
  std::snprintf(text, sizeof text,
                "Information saved at this time, press any key to continue (SSN %.4s %.1s, %.6s)",
                b_file.ssn, b_file.session, b_file.date);
  status_message(fmp, text, LineBack::UntilKeyTaken);
  return 1;
}
