#pragma once
// The BFILEs of a folder: every regular file whose first line is a BFILE's header line, with
// its size, its date, the job code of its header and the title of its "*10*" line.
#include <cstdint>
#include <string>
#include <vector>

struct BfileEntry {
  std::string name;
  std::uintmax_t size = 0;
  std::string date;  // YYYY-MM-DD of its last change
  std::string job_code, title;
};

// In name order; what is not a BFILE (or cannot be read) is left out.
std::vector<BfileEntry> list_bfiles(const std::string& folder);
