#pragma once
// The project as the drawn views show it (Stations - Map, Occupation - Timeline, Project -
// Summary), read in one pass of the working file through the project check, which reads
// every record once and gives its findings besides.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "check/finding.hpp"
#include "records/record_tables.hpp"
#include "views/field_text.hpp"

struct PictureStation {
  FieldText<station_layout::ssn.width> ssn;
  FieldText<station_layout::stat_name.width> name;  // without its trailing blanks
  // As the record holds them.
  FieldText<station_layout::lat.width> latitude;
  FieldText<station_layout::lat_code.width> latitude_code;
  FieldText<station_layout::longitude.width> longitude;
  FieldText<station_layout::long_code.width> longitude_code;
  std::optional<double> lat, lon;  // signed degrees, when readable
  int occupations = 0;
  std::optional<Severity> worst;  // its most severe error or warning, if any
  // Its last occupation in the working file.
  FieldText<occupation_layout::session.width> last_session;
  FieldText<time_layout::date.width> last_date;
};

struct PictureOccupation {
  FieldText<occupation_layout::ssn.width> ssn;
  FieldText<occupation_layout::session.width> session;  // without blanks
  FieldText<time_layout::date.width> date;
  FieldText<occupation_layout::jsin.width> receiver;
  FieldText<time_layout::utc.width> start_utc, end_utc;
  FieldText<time_layout::attn_hght.width> height;  // the start's, without blanks
  std::optional<long> date_key;
  int start = -1, end = -1;  // minutes after 0000 of its date, the end past 1440 across 0000
  long at = 0;               // its "*25*"
  bool in_error = false;     // keyed twice, or overlapping one of its station or receiver
  // The picture's numbers of its SSN and of its receiver (as the check packs them), from 0
  // in the order first met: the same for every occupation of that station or receiver.
  std::uint32_t ssn_group = 0, receiver_group = 0;
};

struct ProjectPicture {
  std::vector<PictureStation> stations;  // in the order of their "*80*" records
  std::vector<PictureOccupation> occupations;
  std::uint32_t ssn_groups = 0, receiver_groups = 0;  // how many of each
  int receivers = 0;                                  // "*70*" records
  std::vector<Finding> findings;
};

// The picture of these records (80 characters each), numbered from 1.
ProjectPicture picture_of_records(const std::vector<std::string>& records);
// The working file's picture; nothing when it cannot be read.
std::optional<ProjectPicture> picture_of_working_file(std::FILE* file);
