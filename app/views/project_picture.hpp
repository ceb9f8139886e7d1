#pragma once
// The project as the drawn views show it (Stations - Map, Occupation - Timeline, Project -
// Summary), read in one pass of the working file through the project check, which reads
// every record once and gives its findings besides.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "check/finding.hpp"

struct PictureStation {
  std::string ssn, name;
  std::string latitude, latitude_code, longitude, longitude_code;  // as the record holds them
  std::optional<double> lat, lon;                                  // signed degrees, when readable
  int occupations = 0;
  std::optional<Severity> worst;        // its most severe error or warning, if any
  std::string last_session, last_date;  // its last occupation in the working file
};

struct PictureOccupation {
  std::string ssn, session, date, receiver, start_utc, end_utc, height;
  std::optional<long> date_key;
  int start = -1, end = -1;  // minutes after 0000 of its date, the end past 1440 across 0000
  long at = 0;               // its "*25*"
  bool in_error = false;     // keyed twice, or overlapping one of its station or receiver
};

struct ProjectPicture {
  std::vector<PictureStation> stations;  // in the order of their "*80*" records
  std::vector<PictureOccupation> occupations;
  int receivers = 0;  // "*70*" records
  std::vector<Finding> findings;
};

// The picture of these records (80 characters each), numbered from 1.
ProjectPicture picture_of_records(const std::vector<std::string>& records);
// The working file's picture; nothing when it cannot be read.
std::optional<ProjectPicture> picture_of_working_file(std::FILE* file);
