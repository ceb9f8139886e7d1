#pragma once
// Giving a station another SSN: every record that carries it (the "*25*" and both "*27*" of
// each of its occupations, its "*80*" and "*90*") rewritten in its own place, as one change
// of the working file (working_file_change.hpp).
#include <cstdio>
#include <string_view>

enum class Renumbered {
  Done,
  NoSuchStation,  // no "*80*" carries the old SSN
  Taken,          // a record of the project carries the new SSN already
  Failed,         // a read or write failed; the file is as it was
};

struct RenumberResult {
  Renumbered outcome = Renumbered::Failed;
  int records = 0;  // the records rewritten
};

RenumberResult renumber_station(std::FILE* file, std::string_view old_ssn,
                                std::string_view new_ssn);
