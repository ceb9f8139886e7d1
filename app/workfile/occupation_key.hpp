#pragma once
// How an occupation is found in the working file: by the SSN, date and start time of its
// first "*27*" record. Only a "*27*" whose record before it is not a "*27*" is a first one:
// when a session ends as the next one of the same station and date begins, the end "*27*"
// of the first carries the same SSN, date and time as the start of the second.
#include <string_view>

#include "workfile/working_file.hpp"

// Whether `record`, standing at `offset`, is the first "*27*" of an occupation; `previous`
// is the record before it (anything, or empty, for the first record of the file).
bool is_occupation_start(std::string_view record, Offset offset, std::string_view previous);

// The same test along a scan that reads every record in file order:
//   OccupationStarts starts;
//   for (RecordScan scan(tempf); scan.next();) if (starts.next(scan)) ...
// It must be given every record the scan reads, and the scan must not skip.
class OccupationStarts {
 public:
  bool next(const RecordScan& scan);

 private:
  bool after_time_record_ = false;
};
