#pragma once
// One BFILE checked in one pass: its form, then every project check on its records.
#include <string>
#include <vector>

#include "check/finding.hpp"
#include "cli/bfile_form.hpp"

struct BfileCheck {
  bool read = false;              // the file was read to its end
  std::string failure;            // when not: why ("No such file or directory")
  std::vector<Finding> findings;  // sorted by line, each line's errors first
};

// Checks the BFILE at `path`; each record line also goes to `also` when it is given.
BfileCheck check_bfile(const std::string& path, const RecordSink& also = {});
