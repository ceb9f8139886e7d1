// Scrollable regions: rows over an array of row records, scrolling with the cursor.
#include <gtest/gtest.h>

#include <cstdio>

#include "form_support.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"

namespace {

using namespace kit;
using kit_test::FormKit;

struct Line {
  char text[6];  // a text of 5
  char extra;    // the row's user byte
};
static_assert(sizeof(Line) == 7);

struct Rec {
  char head[3];
  char pad;          // the region starts on an even offset
  char rows[10][8];  // 7 bytes rounded up to 8
};

std::int16_t to_first_row(Form* fmp) {
  ssr_nextpos(0, 0, cursrp(fmp));
  return 1;
}

class Regions : public FormKit {
 protected:
  void SetUp() override {
    FormKit::SetUp();
    make_form();
    fld_def(0, 10, nullptr, "XX", FT_TEXT, fm)->name = "head";
    reg = add_text_region(2, 10, 3, 20, 10, 5);
    reg->user_bytes = 1;
    reg->fields[0]->name = "line";
    pb_def(6, 10, "Top", to_first_row, fm)->name = "top";
    for (int i = 0; i < 10; ++i) std::snprintf(rec.rows[i], 6, "row%d", i);
    ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
    ASSERT_EQ(reg->offset, 4u);
    ASSERT_EQ(reg->row_size, 8u);
  }
  // The three rows the region shows.
  std::string shown() { return at(2, 10, 5) + "|" + at(3, 10, 5) + "|" + at(4, 10, 5); }

  Rec rec{};
  Region* reg = nullptr;
};

TEST_F(Regions, DownScrollsWithTheCursorAndTypingLandsInThatRow) {
  term->push_key(K_TAB);  // into the region, row 0
  check([&] { EXPECT_EQ(shown(), "row0 |row1 |row2 "); });
  term->push_keys({K_DOWN, K_DOWN, K_DOWN, K_DOWN});  // row 4: the view follows
  check([&] {
    EXPECT_EQ(shown(), "row2 |row3 |row4 ");
    EXPECT_EQ(reg->cur_row, 4);
    EXPECT_EQ(term->cursor().row, srow(4));
  });
  term->push_keys({'X', K_UP, 'Y', K_ESC});  // Esc: row 3's edit is not copied
  fm_proc(0, fm);
  EXPECT_STREQ(rec.rows[4], "Xow4");
  EXPECT_STREQ(rec.rows[3], "row3");
  EXPECT_EQ(rec.rows[4][7], 0);  // the user byte and the row's padding are left alone
}

struct PageCase {
  const char* name;
  std::vector<int> keys;
  int row;  // the cursor's data row afterwards
  const char* view;
};

class RegionPages : public Regions, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RegionPages, PageAndWheelKeysMoveTheView) {
  const PageCase& c = GetParam();
  term->push_key(K_TAB);
  for (int k : c.keys) {
    if (k == K_WHEEL_DOWN || k == K_WHEEL_UP) term->push_wheel(k == K_WHEEL_UP, srow(3), scol(11));
    else term->push_key(k);
  }
  check([&] {
    EXPECT_EQ(reg->cur_row, c.row);
    EXPECT_EQ(shown(), c.view);
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegionPages,
    ::testing::Values(PageCase{"page_down", {K_PGDN}, 3, "row3 |row4 |row5 "},
                      PageCase{"page_down_stops_at_the_end",
                               {K_PGDN, K_PGDN, K_PGDN, K_PGDN},
                               9,
                               "row7 |row8 |row9 "},
                      PageCase{"page_up_back", {K_PGDN, K_PGDN, K_PGUP}, 3, "row3 |row4 |row5 "},
                      PageCase{"wheel_scrolls_and_keeps_the_cursor_shown",
                               {K_WHEEL_DOWN, K_WHEEL_DOWN},
                               2,
                               "row2 |row3 |row4 "},
                      PageCase{"wheel_up_at_the_top_stays", {K_WHEEL_UP}, 0, "row0 |row1 |row2 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Regions, DownOnTheLastRowLeavesTheRegion) {
  std::string after;
  term->push_keys({K_TAB, K_PGDN, K_PGDN, K_PGDN, K_PGDN, K_DOWN});
  check([&] { after = _curfldp(fm)->name; });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_EQ(after, "top");
}

TEST_F(Regions, SsrNextposFromAButtonPutsTheRegionBackAtItsFirstRow) {
  term->push_keys({K_TAB, K_PGDN, K_PGDN, K_TAB});  // row 6, then on to the button
  term->push_key(K_ENTER);                          // to_first_row
  term->push_key(K_SHIFT_TAB);                      // back into the region
  check([&] {
    EXPECT_EQ(reg->cur_row, 0);
    EXPECT_EQ(shown(), "row0 |row1 |row2 ");
    EXPECT_EQ(term->cursor().row, srow(2));
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

TEST_F(Regions, ClickOnARowPutsTheCursorThere) {
  term->push_click(srow(3), scol(12));
  term->push_key('Q');
  term->push_key(K_F10);
  fm_proc(0, fm);
  EXPECT_STREQ(rec.rows[1], "roQ1");  // the cursor went to the column clicked
}

// The list form a program builds at run time: bordered, read-only, 100 rows of 43 bytes.
struct Entry {
  char full_rec[43];
};

TEST_F(FormKit, RunTimeListFormIsReadOnlyScrollsAndLeavesWithEsc) {
  static Entry list[700];
  for (int i = 0; i < 700; ++i) std::snprintf(list[i].full_rec, 43, "%04d station %d", i, i);
  fm = fm_def(5, 5, 15, 65, 1, _bdr_dln);
  sfm_opt(0x34, false, fm);
  sfm_opt(0x4a, true, fm);
  Region* r = sr_def(1, 0, 10, 55, 1, nullptr, 100, list, sizeof(Entry), fm);
  ASSERT_NE(r, nullptr);
  const std::string pic = pic_def('X', 45);
  Field* f = srf_def(1, nullptr, 1, pic, FT_TEXT, list, r);
  ASSERT_NE(f, nullptr);
  EXPECT_LE(f->size, sizeof(Entry));  // the 45-character picture is held to the entry
  sf_opt(0x208, true, f);
  sf_att(3, 3, 1, f);
  const Entry before = list[0];

  check([&] {
    EXPECT_EQ(kit_test::span(term, 5, 5, 3), "╔══");
    EXPECT_EQ(kit_test::span(term, 7, 7, 16), "0000 station 0  ");
    EXPECT_EQ(kit_test::span(term, 16, 7, 16), "0009 station 9  ");
  });
  term->push_key('x');
  check([&] {
    EXPECT_EQ(kit_test::span(term, 24, 0, 46), "This is a protected field - no edit privileges");
  });
  for (int i = 0; i < 12; ++i) term->push_key(K_PGDN);  // to the last of the 100 rows
  check([&] {
    EXPECT_EQ(r->cur_row, 99);
    EXPECT_EQ(kit_test::span(term, 16, 7, 16), "0099 station 99 ");
  });
  term->push_key(K_DOWN);  // there is no row 100 to go to
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(std::memcmp(&before, &list[0], sizeof before), 0);
  EXPECT_STREQ(list[100].full_rec, "0100 station 100");
}

}  // namespace

namespace {

TEST_F(FormKit, ARegionOfAFormWithoutARecordKeepsEveryRowApart) {
  make_form();
  add_text_region(1, 2, 2, 10, 3, 3);
  term->push_keys({'a', K_DOWN, 'b', K_DOWN, 'c', K_UP});
  check([&] { EXPECT_EQ(at(1, 2, 3) + at(2, 2, 3), "b  c  "); });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

}  // namespace

namespace {

struct HelpCase {
  const char* name;
  const char* field_help;
  const char* region_help;
  const char* shown;
};

class RegionHelp : public FormKit, public ::testing::WithParamInterface<HelpCase> {};

// F1 in a region's field: the field's help, else the region's; the form's only for a region
// without any.
TEST_P(RegionHelp, TheChainGoesFieldThenRegion) {
  const HelpCase& c = GetParam();
  make_form();
  fm->help = "Help of the form";
  Region* r = add_text_region(1, 0, 1, 10, 2, 3);
  r->help = c.region_help;
  r->fields[0]->help = c.field_help;
  term->push_key(K_F1);
  check([&] { EXPECT_NE(term->find(c.shown).row, -1) << term->text(); });
  term->push_keys({K_ESC, K_ESC});
  fm_proc(0, fm);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegionHelp,
    ::testing::Values(HelpCase{"field_first", "Help of the field", "Help of the region",
                               "Help of the field"},
                      HelpCase{"then_region", "", "Help of the region", "Help of the region"},
                      // The default region keyword names no section (there is no help file):
                      // the chain stops at the region all the same.
                      HelpCase{"stops_at_the_region", "", "*SCROLL HELP", "No help available"},
                      HelpCase{"form_for_a_region_without_help", "", "", "Help of the form"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(Regions, EveryRunStartsAtTheFirstRow) {
  term->push_keys({K_TAB, K_PGDN, K_PGDN, K_ESC});
  fm_proc(0, fm);
  ASSERT_EQ(reg->cur_row, 6);
  term->push_key(K_TAB);
  check([&] {
    EXPECT_EQ(reg->cur_row, 0);
    EXPECT_EQ(shown(), "row0 |row1 |row2 ");
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

}  // namespace

namespace {

TEST_F(Regions, ARefusedValueKeepsTheCursorAndTheViewOfTheRegion) {
  reg->fields[0]->range = FieldRange{"a", "m"};
  term->push_keys({K_TAB, 'z', K_PGDN});  // "zow0" is above "m"
  check([&] {
    EXPECT_EQ(reg->cur_row, 0);
    EXPECT_EQ(shown(), "zow0 |row1 |row2 ");
    EXPECT_EQ(term->cursor().row, srow(2));
    EXPECT_EQ(kit_test::span(term, 24, 0, 26), "The value must lie between");
  });
  term->push_wheel(false, srow(3), scol(11));  // the wheel is held back the same way
  check([&] { EXPECT_EQ(shown(), "zow0 |row1 |row2 "); });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_STREQ(rec.rows[0], "row0");
}

}  // namespace

namespace {

TEST_F(FormKit, RunTimeRegionFieldsShowTheirPromptOnEveryRow) {
  static char rows[4][6] = {"one", "two", "three", "four"};
  make_form();
  Region* r = sr_def(1, 2, 3, 20, LA_FORM, nullptr, 4, rows, sizeof rows[0], fm);
  ASSERT_NE(srf_def(6, "No.", 1, pic_def('X', 5), FT_TEXT, rows, r), nullptr);
  // Member columns count from the region's left (window column 2): the field at 8.
  check([&] { EXPECT_EQ(at(1, 4, 11) + "|" + at(3, 4, 11), "No. one    |No. three  "); });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

}  // namespace
