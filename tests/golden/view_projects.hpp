#pragma once
// Small projects as BFILE text for the drawn views: a header, occupations, receivers and
// stations, written as the program writes them (numbered lines, the closing line).
#include <cstdio>
#include <string>
#include <vector>

namespace view_projects {

struct Station {
  const char* ssn;
  const char* name;
  const char* lat;  // the field's digits: "38591234567"
  const char* lat_code;
  const char* lon;  // "076512345678"
  const char* lon_code;
};

struct Visit {
  const char* ssn;
  const char* session;
  const char* date;
  const char* start;
  const char* end;
  const char* receiver;
};

struct Project {
  std::vector<Station> stations;
  std::vector<Visit> visits;
  std::vector<const char*> receivers;
};

// A record of `code` (columns 7-10 "*25*"), the texts put from their 1-based columns.
inline std::string record(const char* code, std::vector<std::pair<int, std::string>> fields) {
  std::string r(80, ' ');
  r.replace(6, 4, std::string("*") + code + "*");
  for (const auto& [column, text] : fields) r.replace(column - 1, text.size(), text);
  return r;
}

inline std::string bfile(const Project& p) {
  std::vector<std::string> records = {
      record("GV", {{11, "GEOMVECTNGS   NATIONAL GEODETIC SURVEY"}}),
      record("10", {{11, "TEST NETWORK"}}),
      record("12", {{11, "951101951130"}}),
      record("13", {{11, "WORLD GEODETIC SYS.-84   "}}),
  };
  for (const Visit& v : p.visits) {
    records.push_back(record("25", {{11, v.ssn}, {20, v.session}, {28, v.receiver}}));
    for (const char* utc : {v.start, v.end})
      records.push_back(record("27", {{11, v.ssn}, {15, v.date}, {21, utc}, {25, "1.524"}}));
  }
  for (const char* r : p.receivers) records.push_back(record("70", {{11, r}, {14, "TRMTRIMBLE"}}));
  for (const Station& s : p.stations) {
    records.push_back(record(
        "80",
        {{11, s.ssn}, {15, s.name}, {45, s.lat}, {56, s.lat_code}, {57, s.lon}, {69, s.lon_code}}));
  }
  std::string text;
  char number[8];
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::snprintf(number, sizeof number, "%06zu", (i + 1) * 10);
    text += number + records[i].substr(6) + "\r\n";
  }
  std::snprintf(number, sizeof number, "%06zu", (records.size() + 1) * 10);
  return text + number + "*GV*\r\n";
}

// Four stations near 39 N 76.8 W: 0001 holds an error (its receiver 069 has no record),
// 0004 a warning (an antenna height... none: a short occupation), the others none.
inline Project small_project() {
  return {{{"0001", "SOUTH BASE", "38591234567", "N", "076512345678", "W"},
           {"0002", "NORTH BASE", "39100000000", "N", "076400000000", "W"},
           {"0003", "EAST", "39000000000", "N", "076200000000", "W"},
           {"0004", "WEST", "38500000000", "N", "077100000000", "W"}},
          {{"0001", "A", "951106", "1200", "1600", "069"},
           {"0002", "A", "951106", "1300", "1700", "067"},
           {"0003", "A", "951106", "2300", "0100", "068"},
           {"0004", "B", "951107", "0800", "0810", "068"}},
          {"067", "068"}};
}

inline Project one_station() {
  return {{{"0001", "LONE PINE", "45300000000", "N", "122400000000", "W"}},
          {{"0001", "A", "951106", "1200", "1600", "067"}},
          {"067"}};
}

// Around 0 N 0 E: stations on both sides of the equator and of the prime meridian.
inline Project across_equator_and_meridian() {
  return {{{"0001", "NORTH EAST", "00030000000", "N", "000030000000", "E"},
           {"0002", "NORTH WEST", "00020000000", "N", "000040000000", "W"},
           {"0003", "SOUTH WEST", "00030000000", "S", "000020000000", "W"},
           {"0004", "SOUTH EAST", "00010000000", "S", "000030000000", "E"}},
          {{"0001", "A", "951106", "0800", "1000", "067"},
           {"0002", "A", "951106", "0800", "1000", "068"},
           {"0003", "B", "951106", "1100", "1300", "067"},
           {"0004", "B", "951106", "1100", "1300", "068"}},
          {"067", "068"}};
}

// One day: receiver 067 at two stations at once (an overlap), and a session across 0000 UTC.
inline Project day_with_overlap_and_midnight() {
  return {{{"0001", "SOUTH BASE", "38591234567", "N", "076512345678", "W"},
           {"0002", "NORTH BASE", "39100000000", "N", "076400000000", "W"},
           {"0003", "EAST", "39000000000", "N", "076200000000", "W"}},
          {{"0001", "A", "951106", "1200", "1600", "067"},
           {"0002", "A", "951106", "1400", "1800", "067"},
           {"0003", "A", "951106", "0900", "1100", "068"},
           {"0003", "B", "951106", "2230", "0130", "068"}},
          {"067", "068"}};
}

}  // namespace view_projects
