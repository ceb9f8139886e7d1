// Small libraries compiled by formlib from their text sources, loaded by the kit's reader.
#include <gtest/gtest.h>

#include <array>

#include "compiler.hpp"
#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/window.hpp"

namespace {

using namespace kit;

// A form that uses many kinds of source line at once, so one load can check them together. The
// positions, pictures and links here are the source of the numbers asserted in DataFormAsDesigned:
// adding or widening a field that takes record bytes shifts each later offset, and a new field,
// button or region shifts the item indexes.
const char* kFormA = R"(
form a help="AHELP" fm_load=0x2800 beg=f next_fmstr=b
window rb=1 cb=0 re=22 ce=79 border=2
msgwin rb=-1 cb=0 rows=1 cols=80
notes "designer notes"
doc doc1="who" doc5=3
text "Name" rb=1 cb=2 link=1
field name rb=1 cb=20 picture="XXXX" link=1 end=f help="NAME" fld_load=0x1
  clist kwd="NAMES" cl_load=0x4 help="CL"
  fieldnotes "a note"
  range low="A" high="Z"
field flag fld_type=0 rb=2 cb=20 picture="X" end=f
  toggle st_yes="Yes" st_no="No " tog_len1=3 tog_len2=3
field count fld_type=6 rb=3 cb=20 picture="999"
  mtog mtog_kind=1 kwd="COUNTS"
field skip fld_type=13 rb=4 cb=20 picture="!" fld_flags=0x02000000
line rb=5 cb=0 re=5 ce=70
line rb=6 cb=1 re=9 ce=1 obj_flags=0x1
box rb=10 cb=10 re=12 ce=20 link=9
button "Save" rb=11 cb=12 link=9 act=f
region rows rb=13 cb=2 re=15 ce=72 datarowq=3 user_bytes=1 help="ROWS" sr_load=0x4
  field line rb=0 cb=0 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
endregion
)";

// Names a as its predecessor while a names b as its successor; the chain test follows the link
// both ways.
const char* kFormB = R"(
form b prev_fmstr=a
window rb=5 cb=5 re=10 ce=60
field x fld_type=12 rb=0 cb=0 picture="99999"
)";

// The references form a loop on purpose: m opens p, and the last item of p leads back to m. Two
// items of p name the same form a, so sharing can be told from loading twice.
const char* kMenus = R"(
menu m
window rb=0 cb=0 re=0 ce=79 border=0
item " File " rb=0 cb=1 subform=p selch_pos=1
item " Quit " rb=0 cb=9 act=f fld_load=0x2

menu p
window rb=1 cb=0 re=6 ce=20
item "Form A" rb=0 cb=1 act=FORMCALL subform=a fld_load=0x2
item "Again A" rb=1 cb=1 act=FORMCALL subform=a fld_load=0x2
item "Check" rb=2 cb=1 act=CHECKMARK fld_load=0x2
item "Back" rb=3 cb=1 act=MENUCALL subform=m
)";

std::int16_t go_on(Form*) { return 1; }
// Callback names in the sources are looked up here; the null pair ends the list.
const FUNCLIS kList[] = {{"f", go_on}, {nullptr, nullptr}};

class ReaderSources : public ::testing::Test {
 protected:
  // The old hook is saved before anything can fail, because TearDown puts it back even when an
  // ASSERT here ends the setup early.
  void SetUp() override {
    saved_ = _errfp;
    _errfp = nullptr;
    kit_clear_error();
    lib::Library l;
    std::vector<std::string> errors;
    ASSERT_TRUE(formlib::compile_sources({{"a.frm", kFormA}, {"b.frm", kFormB}, {"m.frm", kMenus}},
                                         l, errors))
        << errors.front();
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(lib::write_library(l, bytes), 0);
    // The buffer is local to SetUp, so the tests count on the opened library staying usable after
    // it is gone.
    dlib = dl_open_memory(bytes.data(), bytes.size(), "sources.vvd");
    ASSERT_NE(dlib, nullptr);
  }
  void TearDown() override {
    fm_free(menu);
    // Still null when SetUp stopped before opening the library.
    if (dlib) dl_close(dlib);
    kit_clear_error();
    _errfp = saved_;
  }
  // The pointer is borrowed from the form. An index past the end throws, which gtest reports as a
  // failure.
  Field* item(Form* fm, std::size_t i) { return fm->items.at(i).field.get(); }

  DLibrary* dlib = nullptr;
  Form* menu = nullptr;
  // Form a needs 224 of these bytes: its region starts at 8 and holds 3 rows of 72.
  std::array<unsigned char, 300> rec_a{};
  std::array<unsigned char, 4> rec_b{};
  // Points into the two arrays above, so they are declared first. A row ties a form name to its
  // record and callbacks; the null row ends the table.
  const DFMINFO table[3] = {{"a", rec_a.data(), rec_a.size(), kList, nullptr},
                            {"b", rec_b.data(), rec_b.size(), kList, nullptr},
                            {nullptr, nullptr, 0, nullptr, nullptr}};

 private:
  KitHook saved_ = nullptr;
};

TEST_F(ReaderSources, MenuWithPulldownSharedFormAndChain) {
  menu = dl_mnget("m", 1, kList, table, dlib);
  ASSERT_NE(menu, nullptr) << kit_error_message();
  EXPECT_EQ(_kit_err, 0);
  Form* p = item(menu, 0)->pulldown;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(item(menu, 1)->act.fn, &go_on);
  Form* a = item(p, 0)->subform_fmp;
  ASSERT_NE(a, nullptr);
  // Compares addresses: both items must share one loaded form, not hold equal copies.
  EXPECT_EQ(item(p, 1)->subform_fmp, a);
  EXPECT_EQ(item(p, 2)->action, ItemAction::CheckMark);
  // The way back to m must end at the menu already being loaded, not at a second one.
  EXPECT_EQ(item(p, 3)->pulldown, menu);
  ASSERT_NE(a->next_fmp, nullptr);
  EXPECT_EQ(a->next_fmp->name, "b");
  EXPECT_EQ(a->next_fmp->prev_fmp, a);
  EXPECT_EQ(a->next_fmp->data, rec_b.data());
  EXPECT_EQ(a->beg.fn, &go_on);
}

// Every record of the source reaches the live form.
TEST_F(ReaderSources, DataFormAsDesigned) {
  Form* a = dl_fmget("a", rec_a.data(), rec_a.size(), kList, nullptr, dlib);
  ASSERT_NE(a, nullptr) << kit_error_message();
  menu = a;  // freed at the end
  EXPECT_EQ(a->help, "*AHELP");
  ASSERT_NE(a->msg_wnp, nullptr);
  EXPECT_EQ(a->msg_wnp->row, 24);
  // The name, flag, count and skip fields, the button and the region, in source order; texts,
  // lines and the box take no index.
  ASSERT_EQ(a->items.size(), 6u);
  Field* name = item(a, 0);
  // The text becomes this field's prompt because both carry link=1; link=9 ties the box to the
  // button likewise.
  EXPECT_EQ(name->prompt, "Name");
  EXPECT_EQ(name->help, "*NAME");
  ASSERT_TRUE(name->clist && name->range);
  EXPECT_EQ(name->clist->section, "*NAMES");
  EXPECT_EQ(name->clist->help, "*CL");
  ASSERT_TRUE(item(a, 1)->toggle);
  ASSERT_TRUE(item(a, 2)->mtog);
  EXPECT_EQ(item(a, 2)->mtog->section, "*COUNTS");
  EXPECT_TRUE(item(a, 4)->has_box);
  EXPECT_EQ(item(a, 4)->action, ItemAction::Callback);
  Region* rows = a->items[5].region.get();
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->help, "*ROWS");
  // name 0 (5 bytes), flag 5 (1), count 6 (2), skip and the button none, the region 8.
  EXPECT_EQ((std::vector<std::size_t>{name->offset, item(a, 1)->offset, item(a, 2)->offset,
                                      rows->offset, rows->row_size}),
            (std::vector<std::size_t>{0, 5, 6, 8, 72}));
  EXPECT_EQ(item(a, 3)->size, 0u);
  ASSERT_EQ(a->lines.size(), 2u);
  EXPECT_FALSE(a->lines[0].vertical);
  // Both ends count: columns 0 to 70 give 71, and rows 6 to 9 below give 4.
  EXPECT_EQ(a->lines[0].length, 71);
  EXPECT_TRUE(a->lines[1].vertical);
  EXPECT_EQ(a->lines[1].length, 4);
}

// Inside a region, a member field counts its row and column from the region; a text among
// the members stands where its own row and column put it in the window.
TEST_F(ReaderSources, RegionMembersWhereTheFormatSaysTheyStand) {
  const char* src = R"(
form r
window rb=0 cb=0 re=12 ce=79 border=1
region list rb=4 cb=6 re=6 ce=40 datarowq=3
  text "Line" rb=5 cb=1
  field line rb=0 cb=2 picture="XXXX"
endregion
)";
  lib::Library l;
  std::vector<std::string> errors;
  ASSERT_TRUE(formlib::compile_sources({{"r.frm", src}}, l, errors)) << errors.front();
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(lib::write_library(l, bytes), 0);
  DLibrary* d = dl_open_memory(bytes.data(), bytes.size(), "region.vvd");
  ASSERT_NE(d, nullptr);
  Form* r = dl_fmget("r", nullptr, 0, nullptr, nullptr, d);
  ASSERT_NE(r, nullptr) << kit_error_message();
  // An ASSERT that fails below returns at once, and TearDown then frees the form through this
  // pointer.
  menu = r;  // freed at the end
  ASSERT_EQ(r->texts.size(), 1u);
  EXPECT_EQ((std::vector<int>{r->texts[0].row, r->texts[0].col}), (std::vector<int>{5, 1}));
  Region* g = r->items.at(0).region.get();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->fields.size(), 1u);
  EXPECT_EQ((std::vector<int>{g->first_row, g->first_col, g->fields[0]->row, g->fields[0]->col}),
            (std::vector<int>{4, 6, 0, 2}));
  fm_free(r);
  // Cleared because the form is already freed; TearDown would otherwise free it again.
  menu = nullptr;
  dl_close(d);
}

}  // namespace
