#include "views/project_picture.hpp"

#include <algorithm>
#include <map>
#include <string_view>

#include "check/project_check.hpp"
#include "check/project_facts.hpp"
#include "check/record_values.hpp"
#include "views/occupation_clashes.hpp"
#include "workfile/working_file.hpp"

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
  for (RecordScan scan(file); scan.next();) check.feed(scan.text(), scan.offset() / REC_LEN + 1);
  if (std::ferror(file)) return std::nullopt;
  builder.finish(check);
  return std::move(builder.picture);
}
