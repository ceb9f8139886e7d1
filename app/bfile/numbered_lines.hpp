#pragma once
// The lines of a BFILE: each working-file record under a six-digit sequence number, then a
// closing line with the job code. Line ends are CR LF, written out explicitly.
#include <cstddef>
#include <optional>
#include <string>

#include "records/record.hpp"

constexpr long BFILE_MAX_SEQUENCE = 999999;  // the sequence number has six columns
constexpr std::size_t BFILE_LINE_LEN = 82;   // a record's line with its CR LF

// Writes the record's line (as bfile_line) into the BFILE_LINE_LEN bytes at `line`, without
// a terminator; false, writing nothing, when the number does not fit its six columns.
bool put_bfile_line(long sequence, const Record& record, char* line);

// "%06ld%s" of the sequence number and columns 7-80 of the record, then CR LF: 82 bytes.
// Empty when the number does not fit its six columns (negative or above 999999), since the
// line would no longer be 80 columns.
std::optional<std::string> bfile_line(long sequence, const Record& record);

// "%06ld*%s*" of the sequence number and the job code (at most 2 characters, trailing
// blanks dropped), then CR LF;
// empty when the number does not fit its six columns.
std::optional<std::string> bfile_closing_line(long sequence, const char* job_code);
