#pragma once
// Reading a BFILE back into the working file and its header records into the header form.
#include <cstdio>

#include "records/form_records.hpp"

// What the reading found. A file with any of the problems counted below is read all the
// same, but it is not one this program wrote whole.
struct BfileReadResult {
  long records = 0;              // records copied into the working file
  long cut_lines = 0;            // lines longer than 80 characters, cut to 80
  long short_lines = 0;          // records of fewer than 80 characters, blank-filled
  long cr_line_ends = 0;         // lines ended by a carriage return alone
  long nul_bytes = 0;            // NUL bytes, each made a blank
  bool no_header = false;        // the first line is not a header record
  bool no_closing_line = false;  // the file ended before its closing line
  bool read_failed = false;      // the BFILE could not be read to its end
  bool write_failed = false;     // the working file could not take a record
  bool too_many = false;         // more records than a BFILE holds: read up to the first too many
  int error = 0;                 // errno of the failed read or write

  bool has_problems() const {
    return cut_lines > 0 || short_lines > 0 || cr_line_ends > 0 || nul_bytes > 0 || no_header ||
           no_closing_line;
  }
};

// Copies the lines of `bfile` into `work` from its current position, each as exactly one
// 80-character record (a shorter line blank-filled, a longer one cut, a CR line end
// dropped, a NUL made a blank; a line end is LF, CR LF, or a CR alone after 80 characters), up
// to the closing line, which is not copied. The header record is looked for on the first line
// only ("GEOM" in columns 11-14) and the "*10*", "*12*" and "*13*" records on the lines after
// it, so a job code equal to a record code reads as it was written. The closing line is a line
// shaped as one: a six-digit sequence number, "*", the job code, "*" and nothing more,
// compared without trailing blanks. A file without a header record has no job code: it is read
// to its end, and its last line is its closing line when it is shaped as one for any code.
// Empty lines hold no record. The header records fill `project` and `century`.
BfileReadResult load_bfile(std::FILE* bfile, std::FILE* work, NWPRJFRM& project,
                           char (&century)[3]);
