/*
 * Keeps the expected state of a project through saves, removals, sorts and renumberings, and
 * renders it as the ordered record list a working file is compared with. An occupation's records
 * are rendered once, when it is saved, and kept as text; receiver and station records are rendered
 * from the stored values on every call of records(). A station is spread over the station map, the
 * order list and the fix records, tied together by its four-character SSN, so an operation that
 * drops or renames one must treat all three alike.
 */
#include "project_model.hpp"

#include <algorithm>
#include <cstring>

#include "records/comment_line.hpp"
#include "records/datum_table.hpp"
#include "records/day_of_year.hpp"
#include "records/record_layouts.hpp"

namespace model {
namespace {

std::string text_of(const Record& r) { return std::string(r.text()); }

// Only the first two characters decide, so text starting in the third column counts as blank. The
// line must be padded first, because a terminating NUL would count as text.
bool in_use(const COMMENT& line) { return line.comments[0] != ' ' || line.comments[1] != ' '; }

// The form is taken by value so that padding its comments doesn't reach the caller's copy. With
// one comment in use the group has four records.
std::vector<std::string> group_of(B_FILE form, const WEATHRFM& weather,
                                  const std::string& century) {
  std::vector<std::string> group{
      text_of(occupation_record(form, JulianDate(form.date, century.c_str())))};
  for (COMMENT& line : form.comments) {
    pad_comment(line);
    if (in_use(line)) group.push_back(text_of(comment_record(line)));
  }
  group.push_back(text_of(start_record(form, weather)));
  group.push_back(text_of(end_record(form, weather)));
  return group;
}

}  // namespace

std::vector<std::string> Project::records() const {
  std::vector<std::string> out;
  if (has_header) {
    NWPRJFRM h = header;
    out.push_back(text_of(header_record(h)));
    out.push_back(text_of(title_record(h)));
    out.push_back(text_of(project_record(h)));
    // The datum record comes from the table row found by the header's datum name.
    out.push_back(text_of(datum_record(datum[datum_ellip(h.datum_name)])));
  }
  for (const Occupation& o : occupations) out.insert(out.end(), o.group.begin(), o.group.end());
  for (const INSTRFRM& r : receivers) out.push_back(text_of(receiver_record(r)));
  // An SSN listed here but absent from the map makes at() throw, so both must change together.
  for (const std::string& ssn : station_order)
    out.push_back(text_of(station_record(stations.at(ssn))));
  out.insert(out.end(), fixes.begin(), fixes.end());
  return out;
}

// The arguments must already be blank-filled to member width, since only the stored side is padded
// here.
int Project::occupation_at(const std::string& ssn, const std::string& date,
                           const std::string& start) const {
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    const B_FILE& f = occupations[i].form;
    if (padded(f.ssn) == ssn && padded(f.date) == date && padded(f.start_utc) == start)
      return static_cast<int>(i);
  }
  return -1;
}

int Project::occupation_of(const std::string& ssn, const std::string& session,
                           const std::string& date) const {
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    const B_FILE& f = occupations[i].form;
    if (padded(f.ssn) == ssn && padded(f.session) == session && padded(f.date) == date)
      return static_cast<int>(i);
  }
  return -1;
}

// The scan doesn't stop at a match, so the highest index remains.
int Project::last_of_station(const std::string& ssn) const {
  int last = -1;
  for (std::size_t i = 0; i < occupations.size(); ++i)
    if (padded(occupations[i].form.ssn) == ssn) last = static_cast<int>(i);
  return last;
}

bool Project::is_fixed(const std::string& ssn) const {
  return std::any_of(fixes.begin(), fixes.end(),
                     [&](const std::string& r) { return r.substr(10, 4) == ssn; });
}

int Project::receiver_of(const std::string& jsin) const {
  for (std::size_t i = 0; i < receivers.size(); ++i)
    if (padded(receivers[i].jsin) == jsin) return static_cast<int>(i);
  return -1;
}

int Project::save(int at, const B_FILE& form, const WEATHRFM& weather, const NWPRJFRM& shown,
                  const std::string& century) {
  Occupation o{form, weather, group_of(form, weather, century)};
  if (at < 0) {
    occupations.push_back(o);
    at = static_cast<int>(occupations.size()) - 1;
  } else {
    occupations[static_cast<std::size_t>(at)] = o;
  }
  const std::string ssn = padded(form.ssn);
  // This test must come before the assignment below, which inserts the key; afterwards a new
  // station would look known and never get a place in the order.
  if (!stations.contains(ssn)) station_order.push_back(ssn);
  stations[ssn] = form;
  // A station gets one fix record at most: a later save neither refreshes it nor, with the toggle
  // cleared, takes it out.
  if (form.fix_toggle != 0 && !is_fixed(ssn)) fixes.push_back(text_of(fix_record(form, shown)));
  return at;
}

void Project::save_receiver(const INSTRFRM& receiver) {
  const int at = receiver_of(padded(receiver.jsin));
  if (at >= 0) {
    receivers[static_cast<std::size_t>(at)] = receiver;
  } else {
    receivers.push_back(receiver);
  }
}

// A key other than these two leaves the order as it is.
void Project::sort_stations(const std::string& key) {
  // Every station has its own SSN and, in the tests, its own name: the order is that of
  // the key alone.
  const auto by = [&](auto column) {
    std::sort(station_order.begin(), station_order.end(),
              [&](const std::string& a, const std::string& b) {
                return column(stations.at(a)) < column(stations.at(b));
              });
  };
  if (key == "SSN") by([](const B_FILE& f) { return padded(f.ssn); });
  if (key == "STATION NAME") by([](const B_FILE& f) { return padded(f.stat_name); });
}

// The index must be valid; -1 is not accepted. The SSN is copied before the erase, which shifts
// later occupations down. With occupations of stations A, B, A, removing index 0 keeps A's station
// data because index 1 still uses it; removing that one too drops the data.
void Project::remove(int at) {
  const std::string ssn = padded(occupations[static_cast<std::size_t>(at)].form.ssn);
  occupations.erase(occupations.begin() + at);
  if (last_of_station(ssn) >= 0) return;
  stations.erase(ssn);
  std::erase(station_order, ssn);
  std::erase_if(fixes, [&](const std::string& fix) { return fix.compare(10, 4, ssn) == 0; });
}

bool Project::holds_ssn(const std::string& ssn) const {
  return last_of_station(ssn) >= 0 || stations.count(ssn) > 0 ||
         std::any_of(fixes.begin(), fixes.end(),
                     [&](const std::string& fix) { return fix.compare(10, 4, ssn) == 0; });
}

// Both SSNs must be four characters, as memcpy reads four bytes and the replacements must keep
// record length. Saved groups are text, so they are patched in place: the record code sits at
// offsets 6 to 9 and the SSN at 10 to 13.
void Project::renumber(const std::string& from, const std::string& to) {
  for (Occupation& o : occupations) {
    if (padded(o.form.ssn) != from) continue;
    std::memcpy(o.form.ssn, to.data(), 4);
    for (std::string& record : o.group) {
      if (record.compare(6, 4, "*25*") == 0 || record.compare(6, 4, "*27*") == 0)
        record.replace(10, 4, to);
    }
  }
  // A map key can't be changed, so the form is copied out before the erase destroys it, then
  // stored under the new SSN, replacing an entry already there.
  if (auto station = stations.find(from); station != stations.end()) {
    B_FILE form = station->second;
    std::memcpy(form.ssn, to.data(), 4);
    stations.erase(station);
    stations[to] = form;
  }
  std::replace(station_order.begin(), station_order.end(), from, to);
  for (std::string& fix : fixes) {
    if (fix.compare(10, 4, from) == 0) fix.replace(10, 4, to);
  }
}

}  // namespace model
