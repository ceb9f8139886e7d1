/*
 * Divides the file's length by REC_LEN, rounding up: 161 bytes count as 3 records.
 */
#include "workfile/record_count.hpp"

#include "records/record.hpp"

long record_count(std::FILE* work) {
  if (work == nullptr || std::fseek(work, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(work);
  if (length < 0) return -1;
  return (length + REC_LEN - 1) / REC_LEN;
}
