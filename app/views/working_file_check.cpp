/*
 * Runs the project check over the working file by feeding it runs of records from a scan.
 */
#include "views/working_file_check.hpp"

#include "check/project_check.hpp"
#include "workfile/working_file.hpp"

bool feed_working_file(ProjectCheck& check, std::FILE* file) {
  for (RecordScan scan(file); scan.next_run();) {
    // A run starting at offset 160 begins with record 160 / 80 + 1 = 3.
    const long first = scan.offset() / REC_LEN + 1;
    for (std::size_t i = 0; i < scan.run_size(); ++i)
      check.feed(scan.run_record(i), first + static_cast<long>(i));
  }
  // The loop's end does not tell a read error from the end of the file, so the stream is asked.
  return !std::ferror(file);
}

std::optional<std::vector<Finding>> check_working_file(std::FILE* file) {
  if (file == nullptr) return std::nullopt;
  ProjectCheck check(PositionKind::WorkingFileRecord);
  if (!feed_working_file(check, file)) return std::nullopt;
  return check.finish();
}
