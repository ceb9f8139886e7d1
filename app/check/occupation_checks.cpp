/*
 * Judges one occupation at a time: its times, its date, its completeness and its clashes with
 * earlier occupations of the same station. The checks read `context.occupation`, which must be
 * set, and hand the report a lambda that builds the text. Times are minutes counted from 0000 of
 * the start's day, so an end on the next day is above 1440. The two checks against earlier
 * occupations ask the station's date bits first and search its uses only when the bit is set.
 */
#include "check/occupation_checks.hpp"

#include <cstdio>

#include "check/record_values.hpp"

namespace {

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out += '"';
  return out;
}

std::string hhmm(int minutes) {
  char text[8];
  // Wraps an end on the next day back to the clock: 1500 minutes are 25 hours and give "0100".
  std::snprintf(text, sizeof text, "%02d%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

}  // namespace

std::string time_span(const KeptOccupation& occupation) {
  return hhmm(occupation.start) + "-" + hhmm(occupation.end);
}

void check_times_unreadable(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  if (!o.start_minute)
    report.occupation_with(o, o.start_at, [&] {
      return "the start time " + quoted(o.start_utc) + " is no time HHMM";
    });
  if (!o.end_minute)
    report.occupation_with(
        o, o.end_at, [&] { return "the end time " + quoted(o.end_utc) + " is no time HHMM"; });
}

void check_end_equals_start(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  if (o.start_minute && o.end_minute && *o.end_minute == *o.start_minute) {
    report.occupation_with(o, o.end_at, [&] {
      return "the end time " + std::string(o.end_utc) + " equals the start time";
    });
  }
}

void check_crosses_midnight(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  // An end keyed before its start comes with 1440 added: 2300-0100 is 1380 to 1500 and is told,
  // while 2300-0000 ends at exactly 1440 and is not.
  if (o.start_minute && o.end_minute && *o.end_minute > 24 * 60) {
    report.occupation_with(o, o.end_at, [&] {
      return "ends " + std::string(o.end_utc) + " before it starts " + std::string(o.start_utc) +
             ": crosses 0000 UTC";
    });
  }
}

void check_short_occupation(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  // Equal times would count as 0 minutes; check_end_equals_start tells of them instead.
  if (!o.start_minute || !o.end_minute || *o.end_minute == *o.start_minute) return;
  // This holds across midnight too: 2300-0100 gives 1500 - 1380 = 120 minutes.
  const int minutes = *o.end_minute - *o.start_minute;
  if (minutes < context.rule.limit) {
    report.occupation_with(o, o.end_at, [&] {
      return std::string(o.start_utc) + "-" + std::string(o.end_utc) + " lasts " +
             std::to_string(minutes) + " min, less than " +
             std::to_string(static_cast<int>(context.rule.limit)) + " min";
    });
  }
}

void check_date_outside_project(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  const HeaderFacts& header = context.facts.header;
  const auto& first = header.first_day;
  const auto& last = header.last_day;
  // An unreadable date is told here and compared with nothing. The project's first and last days
  // count as inside.
  if (!o.date_key) {
    report.occupation_with(o, o.start_at,
                           [&] { return "the date " + quoted(o.date) + " is no date YYMMDD"; });
  } else if (first && last && *first <= *last && (*o.date_key < *first || *o.date_key > *last)) {
    // (Dates of a project that ends before it starts are said by that check alone.)
    report.occupation_with(o, o.start_at, [&] {
      return "the date " + std::string(o.date) + " is outside the project's " + header.start_date +
             "-" + header.end_date;
    });
  }
}

void check_keyed_twice(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  // A group without its "*25*" has no station; the test for an empty session guards the reading of
  // its first character below.
  if (o.station == nullptr || !o.date_key || o.session.empty()) return;
  const auto date = static_cast<std::int32_t>(*o.date_key);
  if ((o.station->dates & date_bit(date)) == 0) return;  // no occupation of it on that date
  // The occupation in hand can't be found as its own double, since ProjectCheck remembers it only
  // after these checks have run. The search compares the date itself and does not rely on the bit.
  const StationUse* earlier = context.facts.station_uses.find(
      o.station->occupations, [&](const StationUse& use) {
        return use.date == date && use.times.session() == o.session[0];
      });
  if (earlier != nullptr) {
    report.occupation_with(o, o.occupation_at, [&] {
      return "keyed twice: session " + std::string(o.session) + " on " + std::string(o.date) +
             " also at " + report.where(earlier->at);
    });
  }
}

void check_station_overlap(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  if (o.station == nullptr || o.session.empty()) return;
  if (!o.start_minute || !o.end_minute || !o.date_key) return;  // it overlaps nothing
  const auto date = static_cast<std::int32_t>(*o.date_key);
  if ((o.station->dates & date_bit(date)) == 0) return;
  const int from = *o.start_minute, to = *o.end_minute;
  const StationUse* earlier = context.facts.station_uses.find(
      o.station->occupations, [&](const StationUse& use) {
        // The same session on the same date is left to check_keyed_twice, so that one pair is not
        // told twice.
        if (use.date != date || use.times.session() == o.session[0]) return false;
        const int start = use.times.start(), end = use.times.end();
        // An unreadable time is kept as -1 and overlaps nothing. Spans that only touch pass: for
        // 1100-1300 and 1300-1500 the test 780 < 780 fails.
        return start >= 0 && end >= 0 && start < to && from < end;
      });
  if (earlier != nullptr) {
    report.occupation_with(o, o.occupation_at, [&] {
      return std::string(o.start_utc) + "-" + std::string(o.end_utc) + " overlaps session " +
             std::string(1, earlier->times.session()) + " " +
             time_span(context.facts.kept(*earlier)) + " (" + report.where(earlier->at) + ")";
    });
  }
}

void check_group_incomplete(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  // The places tell three cases apart: no "*25*" (occupation_at is 0), a "*25*" alone (start_at is
  // 0), and a "*25*" with a single "*27*".
  if (o.occupation_at == 0) {
    report.occupation_with(o, o.start_at,
                           [&] { return "a \"*27*\" record without its \"*25*\" record"; });
  } else {
    report.occupation_with(o, o.occupation_at, [&] {
      return o.start_at == 0 ? "the occupation has no \"*27*\" records"
                             : "the occupation has no second \"*27*\" record";
    });
  }
}
