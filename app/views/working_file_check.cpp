#include "views/working_file_check.hpp"

#include "check/project_check.hpp"
#include "workfile/working_file.hpp"

std::optional<std::vector<Finding>> check_working_file(std::FILE* file) {
  if (file == nullptr) return std::nullopt;
  ProjectCheck check(PositionKind::WorkingFileRecord);
  for (RecordScan scan(file); scan.next();) check.feed(scan.text(), scan.offset() / REC_LEN + 1);
  if (std::ferror(file)) return std::nullopt;
  return check.finish();
}
