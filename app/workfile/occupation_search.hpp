#pragma once
// Finding the records of an occupation and of its station in the working file. Every scan
// passes over the header record, whatever job code its columns 8-9 hold, and no search
// reads before the first record of the file. -1 stands for "none".
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "workfile/working_file.hpp"

// Where an occupation group stands: its "*25*", the number of its "*26*" records and its
// first "*27*" (directly behind the comments).
struct GroupPlace {
  Offset occupation;
  int comments;
  Offset start;
};

// The first "*27*" of the occupation with this SSN, date and start time: a first "*27*" as
// occupation_key.hpp tells them, so the end "*27*" of an occupation is never taken for the
// start of the next one. A key of the
// wrong width matches nothing. Only a first "*27*" with its "*25*" before it (behind the
// "*26*" records between them) counts.
std::optional<GroupPlace> find_occupation(std::FILE* file, std::string_view ssn,
                                          std::string_view date, std::string_view start_utc);

// The group whose first "*27*" stands at `start`, found backwards over its "*26*" records;
// none when no "*25*" stands before them within the file.
std::optional<GroupPlace> group_ending_at(std::FILE* file, Offset start);

// The first record from `from` on with the code `code` (or `other`, when given), or -1.
Offset first_with_code(std::FILE* file, std::string_view code, std::string_view other = {},
                       Offset from = 0);

// The last record with one of the codes, or -1.
Offset last_with_code(std::FILE* file, std::initializer_list<std::string_view> codes);

// The first "*80*" from `from` on whose SSN is `ssn`, or -1.
Offset find_station(std::FILE* file, std::string_view ssn, Offset from = 0);

// The first "*90*" whose SSN is `ssn`, or -1.
Offset find_fix(std::FILE* file, std::string_view ssn);
