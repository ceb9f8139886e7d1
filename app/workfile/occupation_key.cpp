/*
 * Tells the first "*27*" of a run from those behind it, either from two neighbouring records or by
 * remembering the previous record of a scan.
 */
#include "workfile/occupation_key.hpp"

namespace {
constexpr std::string_view TIME_CODE = "27";
}

bool is_occupation_start(std::string_view record, Offset offset, std::string_view previous) {
  const bool after_time_record = offset >= REC_LEN &&
                                 has_code(previous, offset - REC_LEN, TIME_CODE);
  return has_code(record, offset, TIME_CODE) && !after_time_record;
}

bool OccupationStarts::next(const RecordScan& scan) {
  const bool time_record = scan.has(TIME_CODE);
  const bool start = time_record && !after_time_record_;
  // Updated for other records too: one standing between two "*27*" makes the second a start again.
  after_time_record_ = time_record;
  return start;
}
