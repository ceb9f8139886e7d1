#pragma once
// Writing the working file out as a BFILE, safely: the lines go to a new file in the same
// folder, which replaces the old BFILE only when every write and the close succeeded.
#include <cstdio>
#include <string>

// Records a BFILE can hold: the closing line takes the number after the last record, and
// every number must fit its six columns.
constexpr long BFILE_MAX_RECORDS = 99998;

struct BfileResult {
  bool ok = false;
  std::string error;  // when not ok: what went wrong, naming the file, at most 79 characters
};

// Writes every record of `work` (from its start) as a numbered line of the BFILE `path`,
// then the closing line with `job_code`. On failure nothing is left behind: any earlier
// file named `path` is as it was. An empty working file, a read-only BFILE and whatever is
// not a regular file (a folder, a device, a FIFO, a socket, or a link to one) are refused; a
// symbolic link to a regular file is written through (its file replaced, with that file's
// mode), and no signal can leave the new file behind under its scratch name.
BfileResult write_bfile(std::FILE* work, const char* path, const char* job_code);
