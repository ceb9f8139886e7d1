#pragma once
// `merido export FILE --to OUT [--format NAME]`: the stations or occupations of a BFILE
// written as GeoJSON, CSV or KML. A BFILE with check errors still exports; its errors are
// said on standard error.
#include <string>

struct ExportOptions {
  std::string bfile;
  std::string output;  // "-": standard output
  std::string format;  // empty: from the output's extension
};

// EXIT_CLEAN when written from a BFILE without errors, EXIT_FINDINGS when written from one
// with errors, EXIT_UNREADABLE when nothing was written.
int run_export_command(const ExportOptions& options);
