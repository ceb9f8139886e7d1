#include "views/project_picture.hpp"

#include <algorithm>
#include <map>
#include <string_view>

#include "check/project_check.hpp"
#include "check/project_facts.hpp"
#include "check/record_values.hpp"
#include "workfile/working_file.hpp"

namespace {

// Both occupations of every pair that clash: one receiver or one station at overlapping
// times on one date, or one station, date and session keyed twice.
void mark_clashes(std::vector<PictureOccupation>& occupations) {
  // By date, then key (the receiver's or the station's), then start: the date key (below
  // 2^32) and the key in one word, so that an entry is 16 bytes and compared in two steps.
  struct Entry {
    std::uint64_t date_and_key;
    int start;
    std::uint32_t occupation;
    bool operator<(const Entry& b) const {
      return date_and_key != b.date_and_key ? date_and_key < b.date_and_key : start < b.start;
    }
  };
  std::vector<Entry> order;
  order.reserve(occupations.size());
  const auto sweep = [&](bool by_receiver) {
    order.clear();
    for (std::size_t i = 0; i < occupations.size(); ++i) {
      const PictureOccupation& o = occupations[i];
      if (!o.date_key) continue;
      const Key key = key_of(by_receiver ? o.receiver : o.ssn);
      order.push_back({static_cast<std::uint64_t>(*o.date_key) << 32 | key, o.start,
                       static_cast<std::uint32_t>(i)});
    }
    std::sort(order.begin(), order.end());
    const Entry* latest = nullptr;  // of the same date and key, the one that ends last so far
    for (const Entry& e : order) {
      if (latest != nullptr && latest->date_and_key == e.date_and_key) {
        PictureOccupation& a = occupations[latest->occupation];
        PictureOccupation& b = occupations[e.occupation];
        const bool twice = a.ssn == b.ssn && a.session == b.session;
        const bool overlap = b.start >= 0 && a.end >= 0 && b.start < a.end;
        if (twice || overlap) a.in_error = b.in_error = true;
        if (b.end > a.end) latest = &e;
      } else {
        latest = &e;
      }
    }
  };
  sweep(true);
  sweep(false);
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
    for (const PictureOccupation& o : picture.occupations) {
      PictureStation* station = find(o.ssn);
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
    mark_clashes(picture.occupations);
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
