#pragma once
// What an export needs of a project, gathered from its records in one pass: the stations
// with their positions in signed decimal degrees, and the occupations with their times,
// antenna heights and receivers.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct ExportStation {
  std::string ssn, identifier, name;          // the identifier of the station's first occupation
  std::optional<double> latitude, longitude;  // north and east positive; none when unreadable
  std::string elevation;                      // as keyed, in metres
  std::optional<double> elevation_metres;
};

struct ExportOccupation {
  std::string ssn, session;
  std::string date;                      // ISO 8601 (YYYY-MM-DD), the century from the header
  std::string start_utc, end_utc;        // HH:MM; empty when not a time
  std::string start_height, end_height;  // metres, as keyed
  std::string receiver, receiver_description;
};

struct ExportProject {
  std::string job_code, title, datum;
  std::vector<ExportStation> stations;  // in the order of their "*80*" records
  std::vector<ExportOccupation> occupations;
};

// Takes the records of a project one after the other.
class ExportCollector {
 public:
  void record(std::string_view text);
  ExportProject finish();

 private:
  ExportProject project_;
  std::string century_ = "19";
  std::optional<ExportOccupation> open_;  // its "*25*" read; its "*27*" records to come
  int times_read_ = 0;
  std::unordered_map<std::string, std::string> identifiers_;   // SSN -> first identifier
  std::unordered_map<std::string, std::string> descriptions_;  // receiver -> description
};

// Signed decimal degrees of the angle digits of a "*80*" record and its hemisphere code
// (N, S, E or W); none when either cannot be read or the position is none on the earth.
std::optional<double> signed_degrees(std::string_view digits, int degree_digits,
                                     std::string_view code);
