#pragma once
// The records in front of an occupation's first "*27*": its "*26*" comment records and,
// before them, its "*25*" record.
#include <cstdio>

#include "workfile/working_file.hpp"

struct GroupHead {
  Offset head = -1;       // the "*25*" record; -1 when the group has none
  Offset first_comment;   // the first "*26*" record (the start itself when there is none)
  int comments = 0;       // the "*26*" records directly before the start
};

// Walks back from the record before `start` over consecutive "*26*" records; the record
// reached is the group's "*25*" when it has that code. The walk stops at the first record
// of the file and never reads before it.
GroupHead find_group_head(std::FILE* file, Offset start);
