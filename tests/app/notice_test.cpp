// The pop-up of a few lines the user acknowledges with a key.
#include "startup/notice.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

class Notice : public kit_testing::ScriptKit {};

// A line longer than the screen holds is not cut: it goes on on the next row, broken after
// a blank (a word longer than a row is broken where the row ends).
TEST_F(Notice, ALineTooLongForTheScreenIsShownWhole) {
  const std::string reason =
      "Cannot write RECOVERED-20261230-0815-2.BFL: 129992 records: a BFILE holds at most 99998";
  const std::string word(90, 'W');
  std::string shown;
  term->push_check([&] { shown = term->text(); });
  term->push_key(' ');
  notice_popup({"An earlier run did not end:", reason, word});
  EXPECT_NE(
      shown.find("Cannot write RECOVERED-20261230-0815-2.BFL: 129992 records: a BFILE holds at │"),
      std::string::npos)
      << shown;
  EXPECT_NE(shown.find("│ most 99998 "), std::string::npos) << shown;
  EXPECT_NE(shown.find("│ " + std::string(76, 'W') + " │"), std::string::npos) << shown;
  EXPECT_NE(shown.find("│ " + std::string(14, 'W') + " "), std::string::npos) << shown;
  EXPECT_NE(shown.find("Press any key to continue"), std::string::npos) << shown;
}

}  // namespace
