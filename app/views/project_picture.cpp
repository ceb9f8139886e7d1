#include "views/project_picture.hpp"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

#include "check/position_checks.hpp"
#include "check/project_check.hpp"
#include "check/record_values.hpp"
#include "workfile/working_file.hpp"

namespace {

// Both occupations of every pair that clash: one receiver or one station at overlapping
// times on one date, or one station, date and session keyed twice.
void mark_clashes(std::vector<PictureOccupation>& occupations) {
  std::vector<PictureOccupation*> order;
  for (PictureOccupation& o : occupations)
    if (o.date_key) order.push_back(&o);
  const auto sweep = [&order](auto key) {
    std::sort(order.begin(), order.end(), [&key](const auto* a, const auto* b) {
      const auto ka = key(*a), kb = key(*b);
      return ka != kb ? ka < kb : a->start < b->start;
    });
    PictureOccupation* latest = nullptr;  // of the same key, the one that ends last so far
    for (PictureOccupation* o : order) {
      if (latest != nullptr && key(*latest) == key(*o)) {
        const bool twice = o->ssn == latest->ssn && o->session == latest->session;
        const bool overlap = o->start >= 0 && latest->end >= 0 && o->start < latest->end;
        if (twice || overlap) latest->in_error = o->in_error = true;
        if (o->end > latest->end) latest = o;
      } else {
        latest = o;
      }
    }
  };
  sweep([](const PictureOccupation& o) { return std::make_pair(*o.date_key, o.receiver); });
  sweep([](const PictureOccupation& o) { return std::make_pair(*o.date_key, o.ssn); });
}

}  // namespace

class PictureBuilder : public ProjectWatcher {
 public:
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
  }
  void station_record(const StationRecord& s) override {
    const std::string ssn(s.ssn);
    if (!seen.insert(ssn).second) return;
    PictureStation& p = picture.stations.emplace_back();
    p.ssn = ssn;
    p.name = trimmed(s.name);
    p.latitude = s.latitude;
    p.latitude_code = s.latitude_code;
    p.longitude = s.longitude;
    p.longitude_code = s.longitude_code;
    if (const auto position = signed_position(s)) {
      p.lat = position->latitude;
      p.lon = position->longitude;
    }
  }

  // What only the whole pass tells: the occupations of each station, the findings.
  void finish(ProjectCheck& check) {
    picture.findings = check.finish();
    const ProjectFacts& facts = check.facts();
    for (const auto& [key, receiver] : facts.receivers)
      if (receiver.receiver_at != 0) ++picture.receivers;
    std::unordered_map<std::string, PictureStation*> by_ssn;
    for (PictureStation& s : picture.stations) by_ssn[s.ssn] = &s;
    for (const PictureOccupation& o : picture.occupations) {
      const auto it = by_ssn.find(o.ssn);
      if (it == by_ssn.end()) continue;
      ++it->second->occupations;
      it->second->last_session = o.session;
      it->second->last_date = o.date;
    }
    for (const Finding& f : picture.findings) {
      if (f.severity == Severity::Note || f.ssn.empty()) continue;
      if (const auto it = by_ssn.find(f.ssn); it != by_ssn.end()) {
        auto& worst = it->second->worst;
        if (!worst || f.severity < *worst) worst = f.severity;
      }
    }
    mark_clashes(picture.occupations);
  }

  ProjectPicture picture;
  std::set<std::string> seen;
};

ProjectPicture picture_of_records(const std::vector<std::string>& records) {
  ProjectCheck check(PositionKind::WorkingFileRecord);
  PictureBuilder builder;
  check.watch(&builder);
  long at = 0;
  for (const std::string& record : records) check.feed(record, ++at);
  builder.finish(check);
  return std::move(builder.picture);
}

std::optional<ProjectPicture> picture_of_working_file(std::FILE* file) {
  if (file == nullptr) return std::nullopt;
  ProjectCheck check(PositionKind::WorkingFileRecord);
  PictureBuilder builder;
  check.watch(&builder);
  for (RecordScan scan(file); scan.next();) check.feed(scan.text(), scan.offset() / REC_LEN + 1);
  if (std::ferror(file)) return std::nullopt;
  builder.finish(check);
  return std::move(builder.picture);
}
