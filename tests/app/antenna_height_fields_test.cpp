// Leaving the antenna heights of the occupation form: a height outside its plausible range
// is a warning that lets the cursor go on; the end height shows how far apart the two are.
#include <gtest/gtest.h>

#include "program_run.hpp"

namespace {

class AntennaHeightFields : public ProgramRun {
 protected:
  // Occupation - Enter or edit of 0001 A 951106, the form opened and the cursor taken to
  // the antenna height.
  void to_the_start_height() {
    key(' ');
    menu('O', 'E');
    for (const char* value : {"0001", "A", "951106"}) {
      type(value);
      key(kit::K_TAB);
    }
    key(kit::K_F10);
    tab_to("b_file", "attn_hght");
  }
  void leave_without_saving() {
    key(kit::K_ESC);
    key(kit::K_ALT('L'));
    menu('F', 'Q');
  }
};

TEST_F(AntennaHeightFields, TheEndHeightLeftShowsBothAndTheirDifference) {
  to_the_start_height();
  type("1.523");
  key(kit::K_TAB);
  type("1.526");
  key(kit::K_TAB);
  expect_shown("start 1.523 m, end 1.526 m: 3 mm apart");
  leave_without_saving();
  EXPECT_EQ(run(), 1);
}

TEST_F(AntennaHeightFields, AHeightOutOfRangeWarnsAndTheCursorGoesOn) {
  to_the_start_height();
  type("4.990");
  key(kit::K_TAB);
  expect_shown("Warning: antenna height 4.990 m is outside 0.050 - 3.500 m");
  type("1.530");  // into the end height: the cursor went on
  key(kit::K_TAB);
  expect_shown("start 4.990 m, end 1.530 m: 3460 mm apart");
  leave_without_saving();
  EXPECT_EQ(run(), 1);
}

}  // namespace
