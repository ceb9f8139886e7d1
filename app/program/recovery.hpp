#pragma once
// Records left in the working file by a run that did not end (a crash, a kill, a closed
// terminal) are kept as a BFILE before the working file is made empty for the new run.
#include <ctime>
#include <string>
#include <vector>

struct Recovery {
  enum class Outcome {
    Nothing,  // no working file, or an empty one
    Kept,     // written to `file`
    Failed    // could not be kept: `error` says why; the working file is untouched
  };
  Outcome outcome = Outcome::Nothing;
  std::string file;
  std::string error;
};

// The mark of a run under way: made when the working file is, removed when the run ends as
// it should. Found at start-up, it says that the run before did not end.
inline constexpr char RUN_MARK_NAME[] = "temp.running";
void mark_run_started();
void mark_run_ended();

// The name the kept records get: "RECOVERED-YYYYMMDD-HHMM.BFL" from the local time `now`,
// with "-2", "-3", ... before ".BFL" when a file of that name is already in the folder.
std::string recovered_name(const std::tm& now);

// When the run before did not end (its mark is there), keeps the records of the working
// file `path` (in the current folder) as a BFILE named by recovered_name. The closing line gets the
// job code of the header record when the file begins with one. The working file itself is only
// read.
Recovery keep_left_records(const char* path, const std::tm& now);

// The lines that tell the user what became of the records (none when there were none).
std::vector<std::string> recovery_message(const Recovery& recovery);
