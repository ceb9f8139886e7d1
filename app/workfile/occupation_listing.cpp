/*
 * Builds the list in one pass: a "*25*" opens an entry, its comments are counted, and the first
 * "*27*" directly behind them completes it. Station names are collected on the way and joined by
 * SSN afterwards, since a station's "*80*" may stand behind its occupations.
 */
#include "workfile/occupation_listing.hpp"

#include <map>
#include <optional>

#include "records/record_tables.hpp"
#include "workfile/occupation_key.hpp"

namespace {

std::string text_of(std::string_view record, Column column) {
  return std::string(column_text(record, column));
}

}  // namespace

std::string OccupationEntry::key() const { return ssn + " " + session + " " + date; }

std::vector<OccupationEntry> list_occupations(std::FILE* file) {
  std::vector<OccupationEntry> entries;
  std::map<std::string, std::string, std::less<>> names;
  std::optional<OccupationEntry> open;  // a "*25*" and its comments so far
  bool awaiting_end = false;
  OccupationStarts starts;
  for (RecordScan scan(file); scan.next();) {
    // Asked before any branch, because OccupationStarts has to see each record of the scan.
    const bool start = starts.next(scan);
    if (awaiting_end) {
      // Only the record directly behind the start can be the end; any other one falls through and
      // is handled as usual.
      awaiting_end = false;
      if (scan.has("27") && !start) {
        entries.back().has_end = true;
        entries.back().end_utc = text_of(scan.text(), time_layout::utc);
        continue;
      }
    }
    if (scan.has("25")) {
      open = OccupationEntry{};
      open->place = {scan.offset(), 0, -1};
      open->session = text_of(scan.text(), occupation_layout::session);
      open->jsin = text_of(scan.text(), occupation_layout::jsin);
    } else if (scan.has("26") && open) {
      ++open->place.comments;
    } else if (start && open &&
               scan.offset() == open->place.occupation + REC_LEN * (open->place.comments + 1)) {
      // Reached only when no record is missing between: with two comments the start stands three
      // records behind the "*25*".
      open->place.start = scan.offset();
      open->ssn = text_of(scan.text(), time_layout::ssn);
      open->date = text_of(scan.text(), time_layout::date);
      open->start_utc = text_of(scan.text(), time_layout::utc);
      open->antenna_height = text_of(scan.text(), time_layout::attn_hght);
      entries.push_back(std::move(*open));
      open.reset();
      awaiting_end = true;
    } else {
      // Any other record breaks the group, so a later "*27*" is not joined to this "*25*".
      open.reset();
      // emplace keeps the first name when an SSN has several "*80*" records.
      if (scan.has("80"))
        names.emplace(text_of(scan.text(), station_layout::ssn),
                      text_of(scan.text(), station_layout::stat_name));
    }
  }
  for (OccupationEntry& entry : entries) {
    if (const auto name = names.find(entry.ssn); name != names.end())
      entry.station_name = name->second;
  }
  return entries;
}
