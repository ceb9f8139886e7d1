#include "views/working_file_check.hpp"

#include "check/project_check.hpp"
#include "views/record_blocks.hpp"

std::optional<std::vector<Finding>> check_working_file(std::FILE* file) {
  if (file == nullptr) return std::nullopt;
  ProjectCheck check(PositionKind::WorkingFileRecord);
  RecordBlocks blocks(file);
  while (blocks.next()) check.feed(blocks.text(), blocks.number());
  if (blocks.failed()) return std::nullopt;
  return check.finish();
}
