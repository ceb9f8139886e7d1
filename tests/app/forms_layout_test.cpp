// Every form and menu of the library fits the 80 x 25 screen as the program uses it: the
// menu bar on row 0, forms and pull-downs on rows 1 to 23, the status line on row 24;
// every object inside its window's border, and no two objects on the same cells.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/picture.hpp"
#include "kit/attributes.hpp"
#include "kit/field.hpp"
#include "program_library.hpp"

namespace {

using kit::lib::Item;
using kit::lib::LtObj;
using kit::lib::Object;

constexpr int kRows = 25, kCols = 80;

// Columns an object covers on its row (texts, fields, buttons, menu items).
int shown_width(const Object& o) {
  if (o.obj.obj_kind == LtObj::TEXT) return static_cast<int>(o.text.text.s.size());
  const auto& f = o.fld;
  const int pic = static_cast<int>(o.pic.picture.s.size());
  if (f.fld_type == kit::FT_BUTTON || f.fld_type == kit::FT_MENUITEM) return pic;
  if (f.fld_type == kit::FT_BOOL || f.fld_type == kit::FT_CHAR) return 1;
  const int inputs = static_cast<int>(kit::pic_inputs(o.pic.picture.s).size());
  return pic + std::max(0, f.piclen - inputs);
}

class ItemLayout : public testing::TestWithParam<std::string> {
 protected:
  static const kit::lib::Library& library() {
    static const kit::lib::Library lib = merido_test::load_program_library();
    return lib;
  }
};

TEST_P(ItemLayout, FitsTheScreenAndItsWindow) {
  const Item* item = merido_test::find_item(library(), GetParam());
  ASSERT_NE(item, nullptr);
  const auto& wn = item->wn;
  const bool bar = GetParam() == "gps_menu";
  if (bar) {
    EXPECT_EQ(wn.rb, 0);
    EXPECT_EQ(wn.re, 0);
  } else {
    EXPECT_GE(wn.rb, 1) << "row 0 is the menu bar's";
    EXPECT_LE(wn.re, kRows - 2) << "row 24 is the status line's";
  }
  EXPECT_GE(wn.cb, 0);
  EXPECT_LE(wn.ce, kCols - 1);
  const int edge = wn.border ? 1 : 0;
  const int rows = wn.re - wn.rb + 1 - 2 * edge, cols = wn.ce - wn.cb + 1 - 2 * edge;

  std::map<std::pair<int, int>, std::string> taken;
  auto cover = [&](int row, int col, int width, const std::string& what) {
    EXPECT_GE(row, 0) << what;
    EXPECT_LT(row, rows) << what << " below the window";
    EXPECT_GE(col, 0) << what;
    EXPECT_LE(col + width, cols) << what << " past the window's right edge";
    for (int c = col; c < col + width; ++c) {
      auto [it, fresh] = taken.emplace(std::make_pair(row, c), what);
      EXPECT_TRUE(fresh) << what << " lies over " << it->second << " at " << row << "," << c;
    }
  };
  merido_test::for_each_object(*item, [&](const Object& o, const Object* region) {
    const int kind = o.obj.obj_kind;
    if (kind == LtObj::REGION) {
      EXPECT_LE(o.obj.re - o.obj.rb + 1, rows) << o.sr.name.s;
      EXPECT_GE(o.sr.row_q, o.sr.datarowq > 0 ? 1 : 0) << o.sr.name.s;
      return;
    }
    if (kind != LtObj::TEXT && kind != LtObj::FIELD) return;
    const std::string what = kind == LtObj::TEXT ? "text \"" + o.text.text.s + "\""
                                                 : "field " + o.fld.name.s + o.pic.picture.s;
    const int width = shown_width(o);
    if (region) {
      const int region_width = region->obj.ce - region->obj.cb + 1;
      EXPECT_LE(o.obj.cb + width, region_width) << what << " wider than its region";
      for (int r = 0; r < region->sr.row_q; ++r)
        cover(region->obj.rb + r, region->obj.cb + o.obj.cb, width, what);
    } else {
      cover(o.obj.rb, o.obj.cb, width, what);
    }
  });

  if (item->fm.kind == 1) {
    bool has_msgwin = false;
    for (const auto& opt : item->opts) {
      if (const auto* m = std::get_if<kit::lib::LtFmmsgwn>(&opt)) {
        has_msgwin = true;
        EXPECT_EQ(m->rb < 0 ? m->rb + kRows : m->rb, kRows - 1) << "status line on row 24";
        // Every field's message is shown whole on it.
        merido_test::for_each_object(*item, [&](const Object& o, const Object*) {
          if (o.obj.obj_kind == LtObj::FIELD) {
            EXPECT_LE(o.fld.msg.s.size(), static_cast<std::size_t>(m->cols)) << o.fld.msg.s;
          }
        });
      }
    }
    EXPECT_TRUE(has_msgwin);
  }
}

const std::vector<std::string> kItems = {
    "gps_menu", "file_menu", "proj_menu", "occ_menu", "rcv_menu", "stat_menu",
    "nwprjfrm", "retrvfrm",  "new_file",  "savefrm",  "sfilefrm", "b_file",
    "r_b_file", "sortfrm",   "instrfrm",  "rinstrfm", "weathrfm"};

INSTANTIATE_TEST_SUITE_P(ProgramLibrary, ItemLayout, testing::ValuesIn(kItems),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The items checked above are exactly the items of the library.
TEST(ItemLayoutCoverage, EveryItemIsChecked) {
  const kit::lib::Library lib = merido_test::load_program_library();
  std::set<std::string> names;
  for (const auto& e : lib.entries) names.insert(e.item.fm.name.s);
  EXPECT_EQ(names, std::set<std::string>(kItems.begin(), kItems.end()));
}

// The question whether to write the BFILE is asked by the begin function of new_file and
// retrvfrm, whose windows are already on the screen then: it covers them whole, so that no
// frame of theirs shows round it.
TEST(ItemLayoutOverlap, TheSaveQuestionCoversTheFormsItIsAskedOver) {
  const kit::lib::Library lib = merido_test::load_program_library();
  const Item* question = merido_test::find_item(lib, "sfilefrm");
  ASSERT_NE(question, nullptr);
  const auto& q = question->wn;
  for (const char* name : {"new_file", "retrvfrm"}) {
    const Item* form = merido_test::find_item(lib, name);
    ASSERT_NE(form, nullptr) << name;
    const auto& w = form->wn;
    EXPECT_LE(q.rb, w.rb) << name;
    EXPECT_LE(q.cb, w.cb) << name;
    EXPECT_GE(q.re, w.re) << name;
    EXPECT_GE(q.ce, w.ce) << name;
  }
}

// The library's attribute table is the kit's built-in one, with one entry of its own: 23
// shows characters in the background colour of a form's inside.
TEST(ProgramAttributes, BuiltInTableAndAHiddenEntry) {
  const kit::lib::Library lib = merido_test::load_program_library();
  const auto& latt = lib.latt[0];
  constexpr int kHidden = 23;
  for (int i = 0; i < kit::LATT_COUNT; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i == kHidden) continue;
    EXPECT_EQ(latt.color_patt[at], kit::builtin_attr(i, false)) << i;
    EXPECT_EQ(latt.mono_patt[at], kit::builtin_attr(i, true)) << i;
  }
  for (bool mono : {false, true}) {
    const kit::Attr hidden = mono ? latt.mono_patt[kHidden] : latt.color_patt[kHidden];
    EXPECT_EQ(kit::attr_fg(hidden), kit::attr_bg(hidden));
    EXPECT_EQ(kit::attr_bg(hidden), kit::attr_bg(kit::builtin_attr(kit::LA_FORM, mono)));
  }
}

}  // namespace
