/*
 * Pads comments in place; a 5-character text gets 65 blanks, a full one none.
 */
#include "records/comment_line.hpp"

#include <cstring>

void pad_comment(COMMENT& line) {
  constexpr std::size_t width = sizeof line.comments;
  const std::size_t length = strnlen(line.comments, width);
  std::memset(line.comments + length, ' ', width - length);
  line.user_var = '\0';
}
