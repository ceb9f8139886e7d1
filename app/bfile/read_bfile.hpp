#pragma once
// Reading a BFILE back into the working file and its header records into the header form.
#include <cstdio>

#include "records/form_records.hpp"

struct BfileReadResult {
  long records = 0;    // records copied into the working file
  long cut_lines = 0;  // lines longer than 80 characters that were cut to 80
  bool write_failed = false;
};

// Copies the lines of `bfile` into `work` from its current position, each as exactly one
// 80-character record (a shorter line blank-filled, a longer one cut, a CR line end
// dropped), up to the closing line (the first line whose columns 8-9 hold the job code
// read so far), which is not copied. While no job code is known, the line end of a line of
// exactly 80 characters counts as an empty closing line, so that a file without a header
// record gives only its first full line. Empty lines hold no record and are passed over
// once the job code is known. The header record and the "*10*", "*12*" and "*13*" records
// fill `project` and `century`.
BfileReadResult load_bfile(std::FILE* bfile, std::FILE* work, NWPRJFRM& project,
                           char (&century)[3]);
