// A finding's line for people goes to a terminal: the bytes of a broken record it quotes
// cannot move the cursor, clear the screen or start a terminal command.
#include <gtest/gtest.h>

#include "cli/finding_lines.hpp"

namespace {

TEST(FindingTextLine, ShowsControlAndNonAsciiBytesEscaped) {
  Finding finding;
  finding.position.number = 12;
  finding.text = std::string("columns 1-6 hold \"0001\r\x1b[2J\x9b\", ok");
  EXPECT_EQ(finding_text_line("BAD\x07.BFL", finding),
            "BAD\\x07.BFL:12: error: columns 1-6 hold \"0001\\x0D\\x1B[2J\\x9B\", ok");
}

}  // namespace
