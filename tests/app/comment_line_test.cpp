/*
 * Checks that pad_comment fills the comment field with blanks up to its full width, for an empty,
 * a short and the longest text.
 */
#include "records/comment_line.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/record_layouts.hpp"

namespace {

TEST(PadComment, FillsSeventyColumnsAndEndsInUserVar) {
  for (const std::string& text : {std::string(), std::string("SUNNY"), std::string(69, 'C')}) {
    COMMENT line{};
    // Filling with x first shows that the blanks and the final zero come from pad_comment: "SUNNY"
    // needs 65 blanks.
    std::memset(&line, 'x', sizeof line);
    std::memcpy(line.comments, text.c_str(), text.size() + 1);
    pad_comment(line);
    const std::string padded(line.comments, sizeof line.comments);
    EXPECT_EQ(padded, text + std::string(70 - text.size(), ' '));
    EXPECT_EQ(line.user_var, '\0');
    EXPECT_EQ(comment_record(line).columns(11, 70), padded);
  }
}

}  // namespace
