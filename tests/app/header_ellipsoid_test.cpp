// The header form's ellipsoid: the datum's own, shown as soon as the datum is chosen, and
// never typed into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.hpp"

namespace {

struct DatumCase {
  const char* name;
  std::vector<int> choose;  // keys on the datum field that choose it and leave it
  const char* ellipsoid;    // shown at once afterwards
  const char* record13;     // columns 11-51 of the "*13*" record saved
};

class HeaderEllipsoid : public ProgramRun, public ::testing::WithParamInterface<DatumCase> {};

TEST_P(HeaderEllipsoid, FollowsTheDatumAndTakesNoKeys) {
  const DatumCase& c = GetParam();
  key(' ');
  menu('P', 'H');
  tab_to("nwprjfrm", "datum_name");
  for (int k : c.choose) key(k);
  term->push_check([&] { EXPECT_TRUE(shows(c.ellipsoid)) << screen(); });
  // The cursor has passed over the ellipsoid to Save: a letter that is no button's is
  // refused, and Enter saves (and ends the form).
  type("X");
  key(kit::K_ENTER);
  term->push_check([&] { EXPECT_FALSE(shows("Project header")) << screen(); });
  key(' ');  // takes the confirmation down
  quit_without_writing();
  EXPECT_EQ(run(), 1);
  const std::string work = kit_testing::read_whole(dir.file("temp"));
  ASSERT_EQ(work.size(), 320u) << work;
  EXPECT_EQ(work.substr(240 + 10, 41), c.record13);
}

INSTANTIATE_TEST_SUITE_P(
    Datums, HeaderEllipsoid,
    ::testing::Values(DatumCase{"from_the_list",
                                {kit::K_F2, kit::K_DOWN, kit::K_DOWN, kit::K_DOWN, kit::K_ENTER},
                                "WGS-84",
                                "WORLD GEODETIC SYS.-84   WGS-84          "},
                      DatumCase{"typed_and_left",
                                {'N', 'O', 'R', 'T', 'H', ' ', 'A', 'M', 'E', 'R', 'I', 'C',
                                 'A', 'N', ' ', 'D', 'A', 'T', 'U', 'M', '-', '8', '3', kit::K_TAB},
                                "GEOD. SYS. 80",
                                "NORTH AMERICAN DATUM-83  GEOD. SYS. 80   "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
