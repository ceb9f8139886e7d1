// What a choice gives a field, and the values of a section for toggles and spin fields.
#include <gtest/gtest.h>

#include "kit/errors.hpp"
#include "kit/memfile.hpp"
#include "memfile/choice.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

using Lines = std::vector<std::string>;

struct FitCase {
  const char* line;
  int width;
  const char* field;
};

// The result is exactly as wide as the field: longer lines lose their end, shorter ones get
// blanks, and width 0 gives an empty text.
TEST(FitChoice, CutToTheFieldOrPaddedWithBlanks) {
  const FitCase cases[] = {
      {"NORTH AMERICAN DATUM-27  ", 25, "NORTH AMERICAN DATUM-27  "},
      {"NORTH AMERICAN DATUM-27  ", 5, "NORTH"},
      {"SSN", 12, "SSN         "},
      {"", 3, "   "},
      {"N", 1, "N"},
      {"x", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fit_choice(c.line, c.width), c.field) << c.line;
}

TEST(ChoiceValues, SectionLinesAndTheSelectionKept) {
  test::ScratchDir dir;
  MFile* mf = test::load_sized(
      dir.write("clist.txt", "*TEMP UNIT\nC\nF\n*PRESS UNIT,A\nMB\nIN\nMM\n*NONE\n"));
  ASSERT_TRUE(mf);
  // Selects another section first, so the test can see that choice_values puts the selection back.
  ASSERT_TRUE(mf_kwdset("*TEMP UNIT", mf));
  EXPECT_EQ(choice_values(mf, "*PRESS UNIT"), (Lines{"MB", "IN", "MM"}));
  EXPECT_STREQ(mf->kwdp, "*TEMP UNIT");
  // The file has eight lines; the three under the section marked A are loaded only while they are
  // read, which leaves five.
  EXPECT_EQ(mf->lines.size(), 5u);  // the deferred lines left memory again
  EXPECT_EQ(choice_values(mf, "*NONE"), Lines{});
  test::clear_kit_error();
  // An empty section and a missing one both give no values; the error code is what tells them
  // apart.
  EXPECT_EQ(choice_values(mf, "*MISSING"), Lines{});
  EXPECT_EQ(test::last_kit_error(), KE_KWDNOTFOUND);
  EXPECT_EQ(choice_values(nullptr, "*TEMP UNIT"), Lines{});
  mf_free(mf);
}

}  // namespace
}  // namespace kit
