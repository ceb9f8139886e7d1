#pragma once
// Records left in the working file by a run that did not end (a crash, a kill, a closed
// terminal) are kept as a BFILE before the working file is made empty for the new run.
#include <ctime>
#include <string>
#include <vector>

#include "workfile/run_mark.hpp"

struct Recovery {
  enum class Outcome {
    Nothing,  // no working file, or an empty one
    Kept,     // written to `file`
    Failed    // could not be kept: `error` says why; the working file is untouched
  };
  Outcome outcome = Outcome::Nothing;
  std::string file;
  std::string error;
  long records = 0;    // the records the working file held
  bool whole = false;  // too many for a BFILE: `file` is a copy of the working file
};

// The name the kept records get: "RECOVERED-YYYYMMDD-HHMM.BFL" from the local time `now`,
// with "-2", "-3", ... before ".BFL" when a file of that name is already in the folder; the
// same with `extension` in place of ".BFL".
std::string recovered_name(const std::tm& now, const char* extension = ".BFL");

// Keeps the records of the working file `path` (in the current folder), left by a run that
// did not end, as a BFILE named by recovered_name. The closing line gets the job code of the
// header record when the file begins with one. Records too many for a BFILE are kept as they
// stand: the working file is copied whole to a file named RECOVERED-....TMP. The working file
// itself is only read.
Recovery keep_left_records(const char* path, const std::tm& now);

// The lines that tell the user what became of the records (none when there were none).
std::vector<std::string> recovery_message(const Recovery& recovery);
