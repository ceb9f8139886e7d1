// Bringing an occupation back into the form b_file for editing, or preparing the form for a
// new occupation of the station keyed in r_b_file. Only reads the working file.
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
#include "workfile/occupation_key.hpp"
#include "workfile/occupation_search.hpp"
#include "workfile/working_file.hpp"

namespace {

constexpr int COMMENT_LINES = 3;

// Of the first "*27*": the date, the start time, the antenna height and the weather (not
// the SSN, which the "*25*" gives).
constexpr std::span<const Field> START_TAKEN = std::span(start_layout::FIELDS).subspan(1);

const RecordSources SOURCES{.occupation = &b_file, .weather = &weathrfm};

template <std::size_t N>
void copy_column(char (&member)[N], std::string_view record, Column column) {
  const std::string_view text = column_text(record, column).substr(0, N - 1);
  std::memset(member, 0, N);
  std::memcpy(member, text.data(), text.size());
}

void read_fields(std::span<const Field> fields, std::string_view record) {
  for (const Field& field : fields) read_field(field, record, SOURCES);
}

bool is_of_station(std::string_view record, Column ssn) {
  return column_equals(record, ssn, r_b_file.ssn);
}

// The second "*27*", directly after the first; false when the record there is none.
bool read_end_record(Offset start, char (&buffer)[REC_BUF]) {
  const Offset at = start + REC_LEN;
  return read_at(tempf, at, buffer) > 0 && has_code(buffer, at, "27");
}

// The occupation whose first "*27*" stands at `start` and carries the key's SSN and date:
// taken into b_file and weathrfm when its "*25*" has the key's session.
bool take_occupation(std::string_view start_record, Offset start) {
  const std::optional<GroupPlace> group = group_ending_at(tempf, start);
  char buffer[REC_BUF];
  if (!group || read_at(tempf, group->occupation, buffer) == 0) return false;
  if (!column_equals(buffer, occupation_layout::session, r_b_file.session)) return false;

  const std::string_view head(buffer);
  read_record(occupation_layout::TABLE, head, SOURCES);
  char comment[REC_BUF];
  for (int line = 0; line < group->comments && line < COMMENT_LINES; ++line) {
    if (read_at(tempf, group->occupation + (line + 1) * REC_LEN, comment) == 0) break;
    read_record(comment_layout::TABLE, comment, {.comment = &b_file.comments[line]});
  }
  read_fields(START_TAKEN, start_record);
  copy_column(old_date, start_record, time_layout::date);
  copy_column(old_start_utc, start_record, time_layout::utc);
  if (read_end_record(start, buffer)) {
    copy_column(b_file.end_utc, buffer, time_layout::utc);
    // An end height that is the start's comes back empty, as it was keyed: a new start
    // height then stands for both again.
    const std::string_view end_height = column_text(buffer, time_layout::attn_hght);
    if (end_height != column_text(start_record, time_layout::attn_hght)) {
      copy_column(b_file.end_hght, buffer, time_layout::attn_hght);
    }
    read_fields(end_layout::WEATHER, buffer);
  }
  return true;
}

// Whether the pass just made read the whole file.
bool read_whole_file() { return tempf != nullptr && !std::ferror(tempf); }

// One pass over the working file: the occupation of the whole key, and the station's
// "*80*" and "*90*" records. `found` tells whether the occupation was there, `station`
// whether the station's "*80*" was; false when the file could not be read.
bool bring_back_occupation(bool& found, bool& station) {
  found = false;
  station = false;
  OccupationStarts starts;
  for (RecordScan scan(tempf); scan.next();) {
    const std::string_view record = scan.text();
    if (starts.next(scan)) {
      if (is_of_station(record, time_layout::ssn) &&
          column_equals(record, time_layout::date, r_b_file.date)) {
        found = take_occupation(record, scan.offset()) || found;
      }
    } else if (scan.has("80") && is_of_station(record, station_layout::ssn)) {
      read_fields(station_layout::STATION, record);
      station = true;
    } else if (scan.has("90") && is_of_station(record, fix_layout::ssn)) {
      b_file.fix_toggle = 1;
    }
  }
  return read_whole_file();
}

// A new occupation of the keyed station: what the station's last occupation in the file
// holds about its observer, receiver and weather is carried over; its times are not.
// False when the file could not be read.
bool carry_over_station() {
  OccupationStarts starts;
  char buffer[REC_BUF];
  for (RecordScan scan(tempf); scan.next();) {
    if (!starts.next(scan) || !is_of_station(scan.text(), time_layout::ssn)) continue;
    rec_exists = 1;
    const Offset start = scan.offset();
    const std::optional<GroupPlace> group = group_ending_at(tempf, start);
    if (group && read_at(tempf, group->occupation, buffer) > 0) {
      read_record(occupation_layout::TABLE, buffer, SOURCES);
    }
    read_fields(start_layout::WEATHER, scan.text());
    if (read_end_record(start, buffer)) read_fields(end_layout::WEATHER, buffer);
  }
  const bool read = read_whole_file();
  // The session and date are the key's; the times and antenna height are left to key.
  std::memcpy(b_file.session, r_b_file.session, sizeof b_file.session);
  std::memcpy(b_file.date, r_b_file.date, sizeof b_file.date);
  std::memset(b_file.start_utc, 0, sizeof b_file.start_utc);
  std::memset(b_file.end_utc, 0, sizeof b_file.end_utc);
  std::memset(b_file.attn_hght, 0, sizeof b_file.attn_hght);
  std::memset(b_file.end_hght, 0, sizeof b_file.end_hght);
  return read;
}

std::string_view trimmed(const char* text) {
  std::string_view view(text);
  const std::size_t end = view.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1);
}

// What the key found, for the status line.
std::string retrieval_text(bool found, bool station) {
  char text[120];
  if (found) {
    std::snprintf(text, sizeof text, "Occupation %s %s %s brought back for editing", b_file.ssn,
                  b_file.session, b_file.date);
  } else if (station || rec_exists != 0) {
    const std::string_view name = trimmed(b_file.stat_name);
    std::snprintf(text, sizeof text, "New occupation of station %s (%.*s): its values brought back",
                  b_file.ssn, static_cast<int>(name.size()), name.data());
  } else {
    return "New occupation of a new station";
  }
  return text;
}

}  // namespace

std::int16_t retrv_data(Form* fmp) {
  std::memcpy(savefrm.out_file, retrvfrm.in_file, sizeof savefrm.out_file);
  b_file = {};
  std::memset(old_date, 0, sizeof old_date);
  std::memset(old_start_utc, 0, sizeof old_start_utc);
  b_file.weather = 1;
  rec_exists = 0;

  bool found = false;
  bool station = false;
  bool read = bring_back_occupation(found, station);
  if (!found) read = carry_over_station() && read;
  if (b_file.ssn[0] == '\0') std::memcpy(b_file.ssn, r_b_file.ssn, sizeof b_file.ssn);

  if (!read) {
    report_failure(fmp, "The working file temp could not be read");
  } else if (kit::_ki_last != kit::K_ESC) {
    status_message(fmp, retrieval_text(found, station).c_str(), LineBack::UntilNextKey);
  }
  if (kit::_ki_last == kit::K_ESC) kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}
