#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "kit/attributes.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class AttributesTest : public ScriptKit {
 protected:
  void TearDown() override {
    set_monochrome(false);
    reset_attribute_table();
    ScriptKit::TearDown();
  }
};

TEST_F(AttributesTest, BuiltInTableInColourAndMonochrome) {
  struct Case {
    int logical;
    Attr colour;
    Attr mono;
  };
  const Case cases[] = {{2, 0x71, 0x70}, {3, 0x1F, 0x0F}, {7, 0x1F, 0x0F}, {10, 0x70, 0x07}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.logical);
    set_monochrome(false);
    EXPECT_EQ(display_attr(k.logical), k.colour);
    set_monochrome(true);
    EXPECT_EQ(display_attr(k.logical), k.mono);
  }
}

// On a monochrome display a blank shows only by reverse video (a background) or by the
// underline of foreground 1 on black; a field must show its extent even when empty, the
// one the cursor is in as well, and differently from the others.
TEST_F(AttributesTest, AnEmptyFieldShowsInMonochrome) {
  auto marks = [](Attr a) { return attr_bg(a) != 0 || (attr_fg(a) & 7) == 1; };
  set_monochrome(true);
  for (int logical : {int{LA_FIELD}, int{LA_FIELD_HI}}) {
    SCOPED_TRACE(logical);
    EXPECT_TRUE(marks(display_attr(logical)));
  }
  EXPECT_NE(display_attr(LA_FIELD), display_attr(LA_FIELD_HI));
}

TEST_F(AttributesTest, NibblesAreForegroundAndBackground) {
  EXPECT_EQ(make_attr(BLUE, LIGHTGREY), 0x71);
  EXPECT_EQ(attr_fg(0x1F), WHITE);
  EXPECT_EQ(attr_bg(0x1F), BLUE);
  EXPECT_EQ(display_attr(raw_attr(0x4E)), 0x4E);
  EXPECT_EQ(display_attr(LATT_COUNT + 5), display_attr(LA_NORMAL));
  EXPECT_EQ(display_attr(-7), display_attr(LA_NORMAL));
}

TEST_F(AttributesTest, ALibraryTableReplacesTheBuiltInOneAndRepaints) {
  Window* w = wn_def(0, 0, 1, 10, 10, nullptr);
  w->up();
  refresh();
  EXPECT_EQ(term->attr_at(0, 0), 0x70);

  std::array<std::uint8_t, LATT_COUNT> mono{}, colour{};
  for (int i = 0; i < LATT_COUNT; ++i) {
    mono[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    colour[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xFF - i);
  }
  install_attribute_table(mono.data(), colour.data());
  EXPECT_EQ(display_attr(10), 0xF5);
  EXPECT_EQ(display_attr(101), 0xFF - 101);
  refresh();
  EXPECT_EQ(term->attr_at(0, 0), 0xF5);  // what was on the screen takes the new colours
  set_monochrome(true);
  refresh();
  EXPECT_EQ(term->attr_at(0, 0), 10);

  reset_attribute_table();
  EXPECT_EQ(display_attr(10), 0x07);
  wn_free(w);
}

}  // namespace
