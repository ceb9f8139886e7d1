/*
 * Lays occupations out as fixed-width lines and runs them as a pick list with a search by SSN or
 * date prefix; the row picked is an index into the same entries.
 */
#include "views/occupation_list.hpp"

#include <cstdio>

std::string occupation_line(const OccupationEntry& e) {
  char line[80];
  // The precision cuts a longer text where the width pads a shorter one, so the columns stay under
  // the heading.
  std::snprintf(line, sizeof line, "%-4.4s %-24.24s %-1.1s %-6.6s %-4.4s-%-4.4s %-3.3s %-5.5s",
                e.ssn.c_str(), e.station_name.c_str(), e.session.c_str(), e.date.c_str(),
                e.start_utc.c_str(), e.end_utc.c_str(), e.jsin.c_str(), e.antenna_height.c_str());
  return line;
}

std::optional<std::size_t> jump_target(const std::vector<OccupationEntry>& entries,
                                       const std::string& typed, std::size_t from) {
  if (typed.empty() || entries.empty()) return std::nullopt;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // Row `from` itself comes first, so a longer prefix that still fits keeps the cursor: from 3
    // of 5 the order is 3, 4, 0, 1, 2.
    const std::size_t row = (from + k) % entries.size();
    if (entries[row].ssn.starts_with(typed) || entries[row].date.starts_with(typed)) return row;
  }
  return std::nullopt;
}

Picked choose_occupation(const std::vector<OccupationEntry>& entries, std::size_t row,
                         bool delete_key) {
  PickList list;
  list.title = " Occupations: " + std::to_string(entries.size()) + " ";
  list.heading = "SSN  STATION NAME             S DATE   UTC       RCV ANT.H";
  for (const OccupationEntry& entry : entries) list.lines.push_back(occupation_line(entry));
  list.jump = [&entries](const std::string& typed, std::size_t from) {
    return jump_target(entries, typed, from);
  };
  list.delete_key = delete_key;
  return run_pick_list(list, row);
}
