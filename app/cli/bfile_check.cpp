/*
 * Runs the form check and the project checks over a file in a single pass. RawLines yields a line,
 * the form check looks at it and hands record lines to the callback, which feeds the project
 * checks and then the caller's sink. Once the file is read to its end, both sets of findings are
 * joined and sorted.
 */
#include "cli/bfile_check.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "check/project_check.hpp"
#include "cli/bfile_lines.hpp"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

BfileCheck check_bfile(const std::string& path, const RecordSink& also) {
  BfileCheck result;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    result.failure = std::strerror(errno);
    return result;
  }
  ProjectCheck project(PositionKind::BfileLine);
  BfileFormCheck form([&](std::string_view record, long line) {
    project.feed(record, line);
    if (also) also(record, line);
  });
  RawLines lines(file.get());
  while (lines.next()) form.line(lines.line());
  if (lines.error() != 0) {
    // The findings so far are dropped, since a file read in part would give misleading ones.
    result.failure = std::strerror(lines.error());
    return result;
  }
  result.read = true;
  result.findings = form.finish();
  std::vector<Finding> records = project.finish();
  result.findings.insert(result.findings.end(), std::make_move_iterator(records.begin()),
                         std::make_move_iterator(records.end()));
  // Being stable, the sort keeps form findings ahead of project findings of equal line and
  // severity.
  std::stable_sort(result.findings.begin(), result.findings.end(),
                   [](const Finding& a, const Finding& b) {
                     if (a.position.number != b.position.number)
                       return a.position.number < b.position.number;
                     return a.severity < b.severity;
                   });
  return result;
}
