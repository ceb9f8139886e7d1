#pragma once
// What the check keeps while it reads the records: the header's values, and for each
// station and receiver what later checks need (a few bytes for each occupation, no record
// text). It grows with the stations, receivers and occupations, never with the other
// records.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/chunk_lists.hpp"
#include "check/finding.hpp"
#include "check/key_index.hpp"
#include "check/name_index.hpp"
#include "check/record_values.hpp"

// An occupation as its four kinds of record describe it, while it is checked.
struct Occupation {
  std::string_view ssn;  // these views point into the check's own copies of the records
  std::string_view session;
  std::string_view uid;
  std::string_view receiver;
  std::string_view date;
  std::string_view start_utc;
  std::string_view end_utc;
  std::string_view start_height;
  std::string_view end_height;
  long occupation_at = 0;  // the "*25*"
  long start_at = 0;       // the first "*27*"
  long end_at = 0;         // the second "*27*"
  // Minutes after 0000 of its date; the end past 1440 for a session that crosses 0000 UTC.
  std::optional<int> start_minute;
  std::optional<int> end_minute;
  std::optional<long> date_key;
  std::optional<int> start_mm, end_mm;           // the antenna heights in millimetres
  const struct StationFacts* station = nullptr;  // what the pass holds of its station so far
};

// An occupation's start and end minutes and its session in 32 bits: the start below 1440,
// the end below 2880 (past 1440 across 0000 UTC), -1 for a time that was not one.
class OccupationTimes {
 public:
  OccupationTimes() = default;
  OccupationTimes(int start, int end, char session)
      : bits_(static_cast<std::uint32_t>(start < 0 ? NO_START : start) |
              static_cast<std::uint32_t>(end < 0 ? NO_END : end) << 11 |
              static_cast<std::uint32_t>(static_cast<unsigned char>(session)) << 23) {}
  int start() const {
    const std::uint32_t start = bits_ & NO_START;
    return start == NO_START ? -1 : static_cast<int>(start);
  }
  int end() const {
    const std::uint32_t end = bits_ >> 11 & NO_END;
    return end == NO_END ? -1 : static_cast<int>(end);
  }
  char session() const { return static_cast<char>(bits_ >> 23 & 0xff); }

 private:
  static constexpr std::uint32_t NO_START = 0x7ff, NO_END = 0xfff;
  std::uint32_t bits_ = 0;
};

// What is kept of each occupation (16 bytes), in its station's list: enough to compare
// the next ones of that station, and at the end those of its receiver, with it.
struct StationUse {
  std::int32_t at;    // the "*25*"
  std::int32_t date;  // its date key; -1 when not a date
  OccupationTimes times;
  std::uint32_t station;  // the station's place in ProjectFacts::stations
};

// A kept occupation as the findings about it say it.
struct KeptOccupation {
  long at;
  long date;  // -1 when not a date
  int start, end;
  char session;
  Key station;
};

// The lists of occupations: a station's four to a chunk of the pool (68 bytes); a
// receiver's are the places of its occupations in the stations' pool, fifteen to a chunk
// (64 bytes).
using StationUses = ChunkLists<StationUse, 4>;
using ReceiverUses = ChunkLists<std::uint32_t, 15>;

// A date key's bit in a set of dates of 64 bits (a date's bit set says that it may be there).
inline std::uint64_t date_bit(std::int32_t date) {
  return std::uint64_t{1} << (static_cast<std::uint32_t>(date) * 0x9e3779b1u >> 26);
}

struct StationFacts {
  Key ssn = 0;
  StationUses::List occupations;  // in ProjectFacts::station_uses
  // The date bits of its occupations: an occupation whose date's bit is not set meets
  // none of them, and the search of its list is spared.
  std::uint64_t dates = 0;
  std::array<char, 4> uid{};  // the first identifier its occupations carry
  bool uid_known = false;
  long station_at = 0;                        // its "*80*", 0 while none was read
  std::optional<double> latitude, longitude;  // signed degrees, when both were readable
};

struct ReceiverFacts {
  Key jsin = 0;
  ReceiverUses::List uses;  // in ProjectFacts::receiver_uses, of ProjectFacts::station_uses
  long receiver_at = 0;     // its "*70*", 0 while none was read
  // Whether its uses came in the order of their dates and start times (as a file keyed day
  // by day holds them), so that they need no sorting to be compared.
  bool uses_in_order = true;
  std::int32_t last_date = 0, last_start = 0;  // of its last use
};

struct HeaderFacts {
  std::array<long, 4> at{};  // where the header, "*10*", "*12*" and "*13*" were read; 0: not
  std::string job_code, agency_abbreviation, start_date, end_date, century;
  long hundreds = 19;  // the century's two digits as a number (19 when it holds none)
  std::optional<long> first_day, last_day;  // the start and end dates as date keys
};

struct ProjectFacts {
  PositionKind kind = PositionKind::WorkingFileRecord;
  HeaderFacts header;
  std::vector<StationFacts> stations;  // in the order first met
  std::vector<ReceiverFacts> receivers;
  StationUses station_uses;  // the lists of both
  ReceiverUses receiver_uses;
  KeyIndex station_places, receiver_places;  // number -> place in those
  KeyIndex station_of_uid;                   // identifier -> its first station
  NameIndex ssn_of_name;                     // station name -> first SSN

  // The station or receiver, added when the pass meets it first. (Inline: the check looks
  // up both for every occupation.)
  StationFacts& station(Key ssn) {
    if (const std::uint32_t place = station_places.find(ssn); place != KeyIndex::NONE)
      return stations[place];
    station_places.insert(ssn, static_cast<std::uint32_t>(stations.size()));
    StationFacts& station = stations.emplace_back();
    station.ssn = ssn;
    return station;
  }
  ReceiverFacts& receiver(Key jsin) {
    if (const std::uint32_t place = receiver_places.find(jsin); place != KeyIndex::NONE)
      return receivers[place];
    receiver_places.insert(jsin, static_cast<std::uint32_t>(receivers.size()));
    ReceiverFacts& receiver = receivers.emplace_back();
    receiver.jsin = jsin;
    return receiver;
  }
  // Null when the pass met no such station or receiver.
  const StationFacts* find_station(Key ssn) const;
  const ReceiverFacts* find_receiver(Key jsin) const;
  KeptOccupation kept(const StationUse& use) const {
    return {use.at,
            use.date,
            use.times.start(),
            use.times.end(),
            use.times.session(),
            stations[use.station].ssn};
  }
  std::optional<long> date_key(std::string_view yymmdd) const {
    return ::date_key(yymmdd, header.hundreds);
  }
};

// The text of a packed key (its SSN or receiver number).
std::string key_text(Key key, std::size_t width);
