/*
 * Reads a project's records in one pass, collecting facts and running the checks of each stage as
 * its data becomes complete. feed_any sorts records by code; a "*25*" and its first "*27*" are
 * copied and held until a second "*27*" ends the group or a record that does not belong breaks it.
 * The checks see the current station or occupation through pointers set by the constructor, and an
 * occupation joins the facts only after its own checks. finish comes after the last record: it
 * closes an open group, runs the closing checks and hands over the sorted findings.
 */
#include "check/project_check.hpp"

#include <algorithm>
#include <cstring>

#include "check/position_checks.hpp"
#include "check/record_values.hpp"
#include "records/record.hpp"
#include "records/record_tables.hpp"

namespace {

// The record as 80 characters, blank-filled when it is shorter.
void copy_into(std::array<char, 80>& copy, std::string_view record) {
  // A group's fields are read only when a later record ends or breaks it, so its records are held
  // as copies. Anything past column 80 is cut.
  if (record.size() >= copy.size()) {
    std::memcpy(copy.data(), record.data(), copy.size());
    return;
  }
  copy.fill(' ');
  std::memcpy(copy.data(), record.data(), record.size());
}

// A station whose identifier is not yet known matches nothing, and a text of another length than
// the stored one never matches.
bool same_uid(const StationFacts& station, std::string_view uid) {
  return station.uid_known && std::string_view(station.uid.data(), station.uid.size()) == uid;
}

std::string_view view_of(const std::array<char, 80>& copy) { return {copy.data(), copy.size()}; }

std::string_view field(std::string_view record, Column column) {
  return column_text(record, column);
}

// Whether the two heights are the same text (as the end's is when it repeats the start's):
// the five columns of each compared in two loads, not by a call.
bool same_height(std::string_view a, std::string_view b) {
  // The fixed loads need exactly five characters; other lengths take the plain comparison.
  if (a.size() != 5 || b.size() != 5) return a == b;
  std::uint32_t a4, b4;
  std::memcpy(&a4, a.data(), 4);
  std::memcpy(&b4, b.data(), 4);
  return a4 == b4 && a[4] == b[4];
}

// Sets `to` member by member: a whole optional copied in one word after its two parts were
// written apart stalls the processor for every occupation.
template <class T>
void put(std::optional<T>& to, const std::optional<T>& from) {
  if (from) {
    to = *from;
  } else {
    to.reset();
  }
}

}  // namespace

ProjectCheck::ProjectCheck(PositionKind kind, std::span<const CheckRule> table) {
  facts_.kind = kind;
  for (const CheckRule& rule : table) {
    // These members are refilled in place for the whole pass. The calls keep their addresses, so a
    // copied or moved ProjectCheck would have calls that still point into the old object.
    const Occupation* occupation = rule.stage == Stage::EachOccupation    ? &occupation_read_
                                   : rule.stage == Stage::EachBrokenGroup ? &broken_
                                                                          : nullptr;
    const StationRecord* station = rule.stage == Stage::EachStationRecord ? &station_read_
                                                                          : nullptr;
    stages_[static_cast<std::size_t>(rule.stage)].push_back(
        {rule.run, {facts_, rule, occupation, station}, Report(rule, kind, findings_)});
  }
}

namespace {
// The record code as a number (columns 8-9 "27": 27); -1 when they are no two digits.
int code_of(std::string_view record) {
  if (record.size() < 9) return -1;
  const char tens = record[7], ones = record[8];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
  return (tens - '0') * 10 + (ones - '0');
}
}  // namespace

void ProjectCheck::feed_any(std::string_view record, long at) {
  if (facts_.header.at[0] == 0 && is_header_record(record)) return header_record(record, at, 0);
  // A record without a two-digit code gives -1: it breaks an open group and is otherwise passed
  // over.
  const int code = code_of(record);
  const bool in_group = occupation_at_ != 0 || start_at_ != 0;
  if (code == 27) {
    // The first "*27*" is held even when no "*25*" came before it; the next one ends the group.
    if (start_at_ == 0) {
      copy_into(start_, record);
      start_at_ = at;
      return;
    }
    return group_ends(record, at);
  }
  // A "*26*" belongs only between the "*25*" and the first "*27*"; after that "*27*" it breaks the
  // group.
  if (code == 26 && occupation_at_ != 0 && start_at_ == 0) return;
  // This must come before the record itself is handled: group_broken sets both places to 0 and
  // would wipe out a "*25*" just stored.
  if (in_group) group_broken();
  switch (code) {
    case 25:
      copy_into(occupation_, record);
      occupation_at_ = at;
      break;
    case 10: header_record(record, at, 1); break;
    case 12: header_record(record, at, 2); break;
    case 13: header_record(record, at, 3); break;
    case 70: receiver_record(record, at); break;
    case 80: station_record(record, at); break;
    default: break;
  }
}

void ProjectCheck::header_record(std::string_view record, long at, int index) {
  HeaderFacts& header = facts_.header;
  long& place = header.at[static_cast<std::size_t>(index)];
  // The first record of each kind counts; a repeat changes neither the place nor the values.
  if (place != 0) return;
  place = at;
  if (index == 0) {
    header.job_code = field(record, header_layout::job_code);
    header.agency_abbreviation = field(record, header_layout::sub_ag_abb);
    header.century = field(record, header_layout::date_created).substr(0, 2);
    header.hundreds = century_hundreds(header.century);
  } else if (index == 2) {
    header.start_date = field(record, project_layout::st_date);
    header.end_date = field(record, project_layout::end_date);
    header.first_day = facts_.date_key(header.start_date);
    header.last_day = facts_.date_key(header.end_date);
  }
}

void ProjectCheck::station_record(std::string_view record, long at) {
  using namespace station_layout;
  StationRecord& station = station_read_;
  station = {field(record, ssn),
             field(record, stat_name),
             field(record, lat),
             field(record, lat_code),
             field(record, longitude),
             field(record, long_code),
             at,
             angle_of(field(record, lat), 2),
             angle_of(field(record, longitude), 3)};
  run(Stage::EachStationRecord);
  if (watcher_ != nullptr) watcher_->station_record(station);
  StationFacts& facts = facts_.station(key_of(station.ssn));
  // A repeated SSN has had its checks above, but only its first record gives the station its
  // place, position and name.
  if (facts.station_at != 0) return;
  facts.station_at = at;
  // Both values are set or neither, which check_far_off_station relies on when it tests the
  // latitude alone.
  if (const auto position = signed_position(station)) {
    facts.latitude = position->latitude;
    facts.longitude = position->longitude;
  }
  const std::string_view name = trimmed(station.name);
  // NameIndex marks a free slot by size 0, so an empty name must stay out. A name met at two SSNs
  // keeps the first.
  if (!name.empty()) facts_.ssn_of_name.insert(name, key_of(station.ssn));
}

void ProjectCheck::receiver_record(std::string_view record, long at) {
  ReceiverFacts& receiver = facts_.receiver(key_of(field(record, receiver_layout::jsin)));
  if (receiver.receiver_at == 0) receiver.receiver_at = at;
}

void ProjectCheck::group_ends(std::string_view end_record, long at) {
  const std::string_view head = view_of(occupation_);
  const std::string_view start = view_of(start_);
  // (The one Occupation of the pass is filled anew, every member of it: clearing a fresh one
  // for every group costs more than the rest of its reading.)
  Occupation& o = occupation_read_;
  // Without a "*25*" in this group, occupation_ may still hold an earlier group's copy, so nothing
  // is read from it.
  const bool whole = occupation_at_ != 0;
  o.ssn = whole ? field(head, occupation_layout::ssn) : field(start, time_layout::ssn);
  o.session = whole ? field(head, occupation_layout::session) : std::string_view{};
  o.uid = whole ? field(head, occupation_layout::uid) : std::string_view{};
  o.receiver = whole ? field(head, occupation_layout::jsin) : std::string_view{};
  o.date = field(start, time_layout::date);
  o.start_utc = field(start, time_layout::utc);
  o.end_utc = field(end_record, time_layout::utc);
  o.start_height = field(start, time_layout::attn_hght);
  o.end_height = field(end_record, time_layout::attn_hght);
  o.occupation_at = occupation_at_;
  o.start_at = start_at_;
  o.end_at = at;
  put(o.start_minute, minutes_of_day(o.start_utc));
  put(o.end_minute, minutes_of_day(o.end_utc));
  // Done before any check runs, so that an end that was read is never before its start; equal
  // times stay equal.
  if (o.start_minute && o.end_minute && *o.end_minute < *o.start_minute) *o.end_minute += 24 * 60;
  put(o.date_key, facts_.date_key(o.date));
  put(o.start_mm, height_mm(o.start_height));
  // start_mm must be set first, as a repeated height takes its value instead of being read again.
  put(o.end_mm, same_height(o.end_height, o.start_height) ? o.start_mm : height_mm(o.end_height));
  o.station = nullptr;
  if (!whole) {
    // The checks of broken groups look at broken_, not at the occupation just filled.
    broken_ = o;
    run(Stage::EachBrokenGroup);
  } else {
    StationFacts& station = facts_.station(key_of(o.ssn));
    o.station = &station;
    run(Stage::EachOccupation);
    remember(o, station);
    if (watcher_ != nullptr) watcher_->occupation(o);
  }
  occupation_at_ = start_at_ = 0;
}

void ProjectCheck::group_broken() {
  Occupation& o = broken_;
  // Cleared whole, so that no time, date or receiver of an earlier group shows in this one.
  o = {};
  const std::string_view head = view_of(occupation_);
  if (occupation_at_ != 0) {
    o.ssn = field(head, occupation_layout::ssn);
    o.session = field(head, occupation_layout::session);
  } else {
    o.ssn = field(view_of(start_), time_layout::ssn);
  }
  o.occupation_at = occupation_at_;
  o.start_at = start_at_;
  run(Stage::EachBrokenGroup);
  occupation_at_ = start_at_ = 0;
}

void ProjectCheck::remember(const Occupation& o, StationFacts& station) {
  const auto at = static_cast<std::int32_t>(o.occupation_at);
  // -1 stands for a date or time that could not be read, and a blank for a missing session.
  const auto date = static_cast<std::int32_t>(o.date_key.value_or(-1));
  const OccupationTimes times(o.start_minute.value_or(-1), o.end_minute.value_or(-1),
                              o.session.empty() ? ' ' : o.session[0]);
  // The index comes from the address, so `station` must be the element of facts_.stations itself,
  // not a copy.
  const auto place = static_cast<std::uint32_t>(&station - facts_.stations.data());
  const std::uint32_t use = facts_.station_uses.push(station.occupations, {at, date, times, place});
  station.dates |= date_bit(date);
  // An identifier is told the first time it is met at a station.
  if (!same_uid(station, o.uid) && !is_blank(o.uid)) {
    // An identifier met at two stations stays with the first in the index, and a station keeps the
    // first identifier it was given.
    facts_.station_of_uid.insert(key_of(o.uid), place);
    if (!station.uid_known) {
      std::memcpy(station.uid.data(), o.uid.data(), std::min(o.uid.size(), station.uid.size()));
      station.uid_known = true;
    }
  }
  ReceiverFacts& receiver = facts_.receiver(key_of(o.receiver));
  const int start = times.start();
  // Uses are ordered by date, then by start. Each is compared only with the one before, and a
  // single step back clears the flag; nothing here sets it again.
  if (!receiver.uses.empty() &&
      (date != receiver.last_date ? date < receiver.last_date : start < receiver.last_start))
    receiver.uses_in_order = false;
  receiver.last_date = date;
  receiver.last_start = start;
  facts_.receiver_uses.push(receiver.uses, use);
}

void ProjectCheck::run(Stage stage) {
  // Within a stage, checks run in the order of the rule table; the record or occupation they point
  // to must be filled beforehand.
  for (Call& call : stages_[static_cast<std::size_t>(stage)]) call.run(call.context, call.report);
}

std::vector<Finding> ProjectCheck::finish() {
  // No further record will come to break a group left open, so it is told here, ahead of the
  // closing checks.
  if (occupation_at_ != 0 || start_at_ != 0) group_broken();
  run(Stage::EndOfPass);
  std::vector<Finding> findings = std::move(findings_);
  findings_.clear();
  sort_findings(findings);
  return findings;
}
