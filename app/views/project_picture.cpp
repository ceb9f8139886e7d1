#include "views/project_picture.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>

#include "check/project_check.hpp"
#include "check/project_facts.hpp"
#include "check/record_values.hpp"
#include "views/working_file_check.hpp"
#include "workfile/working_file.hpp"

namespace {

// An occupation with a date, ordered by date and start within its receiver's or its
// station's occupations: the date key (below 2^32) and the start (from -1) in one word.
struct Entry {
  std::uint64_t date_and_start;
  std::uint32_t occupation;
  bool operator<(const Entry& b) const {
    return date_and_start != b.date_and_start ? date_and_start < b.date_and_start
                                              : occupation < b.occupation;
  }
};

std::uint64_t date_and_start(const PictureOccupation& o) {
  return static_cast<std::uint64_t>(*o.date_key) << 32 | static_cast<std::uint32_t>(o.start + 1);
}

// Marks a and b when they clash; true when b ends after a (b is then the one of the two that
// the next of their group on that date is to be compared with).
bool compare(PictureOccupation& a, PictureOccupation& b) {
  const bool twice = a.ssn == b.ssn && a.session == b.session;
  const bool overlap = b.start >= 0 && a.end >= 0 && b.start < a.end;
  if (twice || overlap) a.in_error = b.in_error = true;
  return b.end > a.end;
}

// The entries of each receiver's (or each station's) occupations together, each group in
// the order of the file; `starts` gets where each group begins, and the end last.
void group_entries(const std::vector<PictureOccupation>& occupations, bool by_receiver,
                   std::uint32_t groups, std::vector<Entry>& entries,
                   std::vector<std::uint32_t>& starts) {
  const auto group_of = [&](const PictureOccupation& o) {
    return by_receiver ? o.receiver_group : o.ssn_group;
  };
  starts.assign(groups + 1, 0);
  for (const PictureOccupation& o : occupations)
    if (o.date_key) ++starts[group_of(o) + 1];
  for (std::size_t g = 1; g < starts.size(); ++g) starts[g] += starts[g - 1];
  entries.resize(starts.back());
  std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    const PictureOccupation& o = occupations[i];
    if (!o.date_key) continue;
    entries[next[group_of(o)]++] = {date_and_start(o), static_cast<std::uint32_t>(i)};
  }
}

// The clashes within each group when the file holds every group's occupations by date and
// start (as a file keyed day by day does): one pass in the file's order. False, with some of
// the clashes marked, when a group's occupations come out of that order.
bool mark_in_file_order(std::vector<PictureOccupation>& occupations, bool by_receiver,
                        std::uint32_t groups) {
  struct Group {
    std::uint64_t last = 0;    // the date and start of its occupation met last
    std::uint32_t latest = 0;  // of that date, the one that ends last so far
    bool met = false;
  };
  std::vector<Group> state(groups);
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    PictureOccupation& o = occupations[i];
    if (!o.date_key) continue;
    const std::uint64_t key = date_and_start(o);
    Group& g = state[by_receiver ? o.receiver_group : o.ssn_group];
    if (g.met && key < g.last) return false;
    if (!g.met || g.last >> 32 != key >> 32 || compare(occupations[g.latest], o))
      g.latest = static_cast<std::uint32_t>(i);
    g.last = key;
    g.met = true;
  }
  return true;
}

// Marks both occupations of every pair that clash: one receiver or one station at
// overlapping times on one date, or one station, date and session keyed twice.
void mark_clashes(ProjectPicture& picture) {
  std::vector<PictureOccupation>& occupations = picture.occupations;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> starts;
  for (const bool by_receiver : {true, false}) {
    const std::uint32_t groups = by_receiver ? picture.receiver_groups : picture.ssn_groups;
    if (mark_in_file_order(occupations, by_receiver, groups)) continue;
    group_entries(occupations, by_receiver, groups, entries, starts);
    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
      const auto first = entries.begin() + starts[g], last = entries.begin() + starts[g + 1];
      if (!std::is_sorted(first, last)) std::sort(first, last);
      const Entry* latest = nullptr;  // of the same date, the one that ends last so far
      for (auto e = first; e != last; ++e) {
        if (latest == nullptr || latest->date_and_start >> 32 != e->date_and_start >> 32 ||
            compare(occupations[latest->occupation], occupations[e->occupation]))
          latest = &*e;
      }
    }
  }
}

}  // namespace

class PictureBuilder : public ProjectWatcher {
 public:
  // `records`: how many the pass reads, of which at most a third or so are occupations.
  explicit PictureBuilder(std::size_t records) { picture.occupations.reserve(records / 4 + 1); }

  void occupation(const Occupation& o) override {
    PictureOccupation& p = picture.occupations.emplace_back();
    p.ssn = o.ssn;
    p.session = trimmed(o.session);
    p.date = o.date;
    p.receiver = o.receiver;
    p.start_utc = o.start_utc;
    p.end_utc = o.end_utc;
    p.height = trimmed(o.start_height);
    p.date_key = o.date_key;
    p.start = o.start_minute.value_or(-1);
    p.end = o.end_minute.value_or(-1);
    p.at = o.occupation_at;
    p.ssn_group = ssn_groups_.insert(key_of(o.ssn), static_cast<std::uint32_t>(ssn_groups_.size()));
    p.receiver_group = receiver_groups_.insert(key_of(o.receiver),
                                               static_cast<std::uint32_t>(receiver_groups_.size()));
  }
  void station_record(const StationRecord& s) override {
    if (find(s.ssn) != nullptr) return;
    remember(s.ssn, picture.stations.size());
    PictureStation& p = picture.stations.emplace_back();
    p.ssn = s.ssn;
    p.name = trimmed(s.name);
    p.latitude = s.latitude;
    p.latitude_code = s.latitude_code;
    p.longitude = s.longitude;
    p.longitude_code = s.longitude_code;
  }

  // What only the whole pass tells: the occupations of each station, the findings.
  void finish(ProjectCheck& check) {
    picture.findings = check.finish();
    const ProjectFacts& facts = check.facts();
    for (const ReceiverFacts& receiver : facts.receivers)
      if (receiver.receiver_at != 0) ++picture.receivers;
    for (PictureStation& s : picture.stations) {
      // The position as the check read it from the station's first "*80*".
      const StationFacts& facts_of = *facts.find_station(key_of(s.ssn));
      s.lat = facts_of.latitude;
      s.lon = facts_of.longitude;
    }
    picture.ssn_groups = static_cast<std::uint32_t>(ssn_groups_.size());
    picture.receiver_groups = static_cast<std::uint32_t>(receiver_groups_.size());
    // Each four-character SSN's station looked up once.
    std::vector<PictureStation*> station_of_group(picture.ssn_groups, nullptr);
    std::vector<bool> looked_up(picture.ssn_groups, false);
    for (const PictureOccupation& o : picture.occupations) {
      PictureStation* station = nullptr;
      if (o.ssn.size() != 4) {
        station = find(o.ssn);
      } else if (looked_up[o.ssn_group]) {
        station = station_of_group[o.ssn_group];
      } else {
        station = station_of_group[o.ssn_group] = find(o.ssn);
        looked_up[o.ssn_group] = true;
      }
      if (station == nullptr) continue;
      ++station->occupations;
      station->last_session = o.session;
      station->last_date = o.date;
    }
    for (const Finding& f : picture.findings) {
      if (f.severity == Severity::Note || f.ssn.empty()) continue;
      if (PictureStation* station = find(f.ssn)) {
        auto& worst = station->worst;
        if (!worst || f.severity < *worst) worst = f.severity;
      }
    }
    mark_clashes(picture);
  }

  ProjectPicture picture;

 private:
  // The picture's station of that SSN (as it stands in its records), if any. An SSN of four
  // characters is found by its packed key; a shorter one (a record cut short) by its text.
  PictureStation* find(std::string_view ssn) {
    if (ssn.size() != 4) {
      const auto it = short_ssns_.find(std::string(ssn));
      return it == short_ssns_.end() ? nullptr : &picture.stations[it->second];
    }
    const std::uint32_t place = places_.find(key_of(ssn));
    return place == KeyIndex::NONE ? nullptr : &picture.stations[place];
  }
  void remember(std::string_view ssn, std::size_t place) {
    if (ssn.size() != 4) {
      short_ssns_.emplace(ssn, place);
    } else {
      places_.insert(key_of(ssn), static_cast<std::uint32_t>(place));
    }
  }
  KeyIndex places_;
  std::map<std::string, std::size_t> short_ssns_;
  KeyIndex ssn_groups_, receiver_groups_;
};

ProjectPicture picture_of_records(const std::vector<std::string>& records) {
  ProjectCheck check(PositionKind::WorkingFileRecord);
  PictureBuilder builder(records.size());
  check.watch(&builder);
  long at = 0;
  for (const std::string& record : records) check.feed(record, ++at);
  builder.finish(check);
  return std::move(builder.picture);
}

std::optional<ProjectPicture> picture_of_working_file(std::FILE* file) {
  if (file == nullptr) return std::nullopt;
  ProjectCheck check(PositionKind::WorkingFileRecord);
  PictureBuilder builder(static_cast<std::size_t>(std::max<Offset>(end_offset(file), 0)) / REC_LEN);
  check.watch(&builder);
  if (!feed_working_file(check, file)) return std::nullopt;
  builder.finish(check);
  return std::move(builder.picture);
}
