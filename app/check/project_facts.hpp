#pragma once
// What the check keeps while it reads the records: the header's values, and for each
// station and receiver what later checks need (a short summary of each occupation, no
// record text). It grows with the stations, receivers and occupations, never with the
// records themselves.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/finding.hpp"

// A station or receiver number packed into an integer, as a map key.
using Key = std::uint32_t;
// (Inline: the check packs several for every occupation.)
inline Key key_of(std::string_view text) {  // at most 4 characters
  Key key = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    key = key << 8 | c;
  }
  return key;
}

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

// What is kept of each occupation: enough to compare it with the others.
struct OccupationSummary {
  std::int32_t at;  // the "*25*"
  std::int32_t date;
  std::int16_t start;  // minutes; -1 when not a time
  std::int16_t end;    // minutes, past 1440 across 0000 UTC; -1 when not a time
  Key station;
  char session;
};

struct StationFacts {
  std::vector<OccupationSummary> occupations;
  std::array<char, 4> uid{};  // the first identifier its occupations carry
  bool uid_known = false;
  bool uid_reported = false;                  // its two identifiers are said once
  long station_at = 0;                        // its "*80*", 0 while none was read
  std::optional<double> latitude, longitude;  // signed degrees, when both were readable
};

struct ReceiverFacts {
  std::vector<OccupationSummary> uses;
  long receiver_at = 0;  // its "*70*", 0 while none was read
  // Whether its uses came in the order of their dates and start times (as a file keyed day
  // by day holds them), so that they need no sorting to be compared.
  bool uses_in_order = true;
};

struct HeaderFacts {
  std::array<long, 4> at{};  // where the header, "*10*", "*12*" and "*13*" were read; 0: not
  std::string job_code, agency_abbreviation, start_date, end_date, century;
  std::optional<long> first_day, last_day;  // the start and end dates as date keys
};

struct ProjectFacts {
  PositionKind kind = PositionKind::WorkingFileRecord;
  HeaderFacts header;
  std::unordered_map<Key, StationFacts> stations;
  std::unordered_map<Key, ReceiverFacts> receivers;
  std::unordered_map<Key, Key> ssn_of_uid;           // identifier -> first SSN
  std::unordered_map<std::string, Key> ssn_of_name;  // station name -> first SSN
  std::vector<Key> station_order;                    // stations as first met
  std::vector<Key> receiver_order;

  StationFacts& station(Key ssn);
  ReceiverFacts& receiver(Key jsin);
  std::optional<long> date_key(std::string_view yymmdd) const;
};

// The text of a packed key (its SSN or receiver number).
std::string key_text(Key key, std::size_t width);
