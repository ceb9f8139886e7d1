/*
 * Steps back one record at a time from the given start, counting comment records until another
 * record, the file's front or a failed read ends the walk.
 */
#include "workfile/occupation_group.hpp"

GroupHead find_group_head(std::FILE* file, Offset start) {
  GroupHead group;
  char buffer[REC_BUF];
  for (Offset at = start - REC_LEN; at >= 0; at -= REC_LEN) {
    if (read_at(file, at, buffer) == 0) break;
    if (has_code(buffer, at, "26")) {
      ++group.comments;
      continue;
    }
    if (has_code(buffer, at, "25")) group.head = at;
    break;
  }
  group.first_comment = start - REC_LEN * group.comments;
  return group;
}
