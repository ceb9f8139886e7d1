#pragma once
// Where a new "*70*" receiver record goes in the working file.
#include <cstdio>

#include "workfile/working_file.hpp"

// Directly after the last record whose code is "27", "70" or "13": after the last receiver,
// or after the last occupation when there is no receiver yet, or after the datum record
// of the project header. In a file that holds none of them (no header saved yet), directly
// before the first "*80*" or "*90*" record, or at the end of the file when there is none;
// a header saved later goes in front of it. The walk goes back from the last record and
// stops at the first record of the file. -1 when the file cannot be read.
Offset receiver_place(std::FILE* file);
