#pragma once
// The occupations of the working file in file order, each with where its group stands and
// the values a list line shows.
#include <cstdio>
#include <string>
#include <vector>

#include "workfile/occupation_search.hpp"

struct OccupationEntry {
  GroupPlace place;
  bool has_end = false;  // the second "*27*" stands behind the first
  std::string ssn, session, date, start_utc, end_utc, jsin, antenna_height;
  std::string station_name;  // from the station's "*80*"; blank when it has none
  // The records of the group: the "*25*", its comments and its "*27*" records.
  int records() const { return 2 + place.comments + (has_end ? 1 : 0); }
  // "0001 A 960301", as the user names an occupation.
  std::string key() const;
};

// Every occupation: a "*25*" followed by its "*26*" records and a first "*27*". A failed
// read ends the list early with the stream's error indicator set.
std::vector<OccupationEntry> list_occupations(std::FILE* file);
