/*
 * Walks back from the end to the last "*27*", "*70*" or "*13*" and gives the offset behind it;
 * without one, the first "*80*" or "*90*", else the end.
 */
#include "workfile/receiver_place.hpp"

#include <algorithm>

Offset receiver_place(std::FILE* file) {
  const Offset end = end_offset(file);
  if (end < 0) return -1;
  Offset first_station = end;
  char buffer[REC_BUF];
  for (Offset at = end == 0 ? -1 : (end - 1) / REC_LEN * REC_LEN; at >= 0; at -= REC_LEN) {
    if (read_at(file, at, buffer) == 0) return -1;
    if (has_code(buffer, at, "27") || has_code(buffer, at, "70") || has_code(buffer, at, "13"))
      return std::min(at + REC_LEN, end);
    // Going backwards, the last assignment is the earliest such record.
    if (has_code(buffer, at, "80") || has_code(buffer, at, "90")) first_station = at;
  }
  return first_station;
}
