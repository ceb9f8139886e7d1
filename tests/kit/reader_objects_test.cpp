// An item's objects: texts, lines, boxes, fields with their optional records, regions, links;
// and the binding of the data record.
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "library_support.hpp"

namespace kit_test {
namespace {

using namespace kit;

// Loads a library of a single form "f" and keeps what comes back until TearDown. The builder is
// local to load and gone when the checks run, so they read only what the form itself holds.
class ObjectsTest : public ReaderTest {
 protected:
  // The form "f" of objects `objs`, bound to a record of `size` bytes when size > 0.
  Form* load(std::vector<lib::Object> objs, std::size_t size = 0) {
    LibBuilder b;
    b.add("f").objects = std::move(objs);
    DLibrary* l = open(b);
    if (!l) return nullptr;
    // Size 0 passes a null record, which leaves the form unbound; layout tests use this to stay
    // clear of record errors. A size above the 512 bytes of record would claim memory the array
    // does not have.
    Form* fm = dl_fmget("f", size ? record.data() : nullptr, size, nullptr, nullptr, l);
    // Only forms that loaded are kept, so tests of refused items leave nothing to free.
    if (fm) forms.push_back(fm);
    return fm;
  }
  void TearDown() override {
    for (Form* f : forms) fm_free(f);
    ReaderTest::TearDown();
  }
  // Indexes items, which hold fields, buttons and regions in file order; texts, lines and boxes
  // are kept apart and do not shift the index. For a region the field pointer is not the one to
  // ask for.
  Field* field(Form* fm, std::size_t i) { return fm->items.at(i).field.get(); }
  std::vector<Form*> forms;
  std::array<unsigned char, 512> record{};
};

TEST_F(ObjectsTest, BackgroundTextsLinesAndBoxes) {
  Form* fm = load({text_obj(1, 2, ""), text_obj(3, 4, "Hello"), line_obj(2, 5, 7, 5, true),
                   line_obj(9, 3, 9, 12, false), box_obj(10, 1, 14, 30)});
  ASSERT_NE(fm, nullptr);
  ASSERT_EQ(fm->texts.size(), 2u);
  EXPECT_EQ(fm->texts[0].text, "");  // a text of count 1 is empty
  EXPECT_EQ(fm->texts[1].text, "Hello");
  EXPECT_EQ((std::pair{fm->texts[1].row, fm->texts[1].col}), (std::pair{3, 4}));
  ASSERT_EQ(fm->lines.size(), 2u);
  EXPECT_TRUE(fm->lines[0].vertical);
  // Both ends count: rows 2 to 7 give 6, and columns 3 to 12 of the second line give 10.
  EXPECT_EQ(fm->lines[0].length, 6);
  EXPECT_FALSE(fm->lines[1].vertical);
  EXPECT_EQ(fm->lines[1].length, 10);
  ASSERT_EQ(fm->boxes.size(), 1u);
  EXPECT_EQ((std::vector<int>{fm->boxes[0].top, fm->boxes[0].left, fm->boxes[0].bottom,
                              fm->boxes[0].right}),
            (std::vector<int>{10, 1, 14, 30}));
  EXPECT_TRUE(fm->items.empty());
}

// An unknown kind is skipped without an error, and the objects after it are still read. A known
// kind that is not supported, such as a memo, makes the load fail instead.
TEST_F(ObjectsTest, ObjectsOfNoKindArePassedOver) {
  lib::Object none;
  none.obj.obj_kind = 6;
  lib::Object other = none;
  other.obj.obj_kind = 42;
  Form* fm = load({none, text_obj(0, 0, "t"), other});
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->texts.size(), 1u);
}

// A linked text becomes the prompt of the later field with its number, a linked box the box
// of the later push button; what comes after its field is not linked.
TEST_F(ObjectsTest, LinksByNumberOnlyToEarlierObjects) {
  // Number 1 joins the text "Name" to the field name. Number 2 finds no field, and number 3 comes
  // too late, as the field late stands before its text, so both leave prompts empty. Number 9
  // joins the box to the button, which is item 2 because the texts and the box take no place in
  // items.
  Form* fm = load({text_obj(1, 0, "Name", 1), text_obj(1, 40, "Other", 2),
                   field_obj("name", 2, 4, 1, 10, 1), field_obj("late", 2, 4, 2, 10, 3),
                   text_obj(2, 0, "Late", 3), box_obj(4, 0, 6, 10, 9),
                   button_obj("Save", 5, 2, "", 9), field_obj("unlinked", 2, 4, 3, 10)});
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(field(fm, 0)->prompt, "Name");
  EXPECT_EQ((std::pair{field(fm, 0)->prompt_row, field(fm, 0)->prompt_col}), (std::pair{1, 0}));
  EXPECT_EQ(field(fm, 1)->prompt, "");
  EXPECT_TRUE(field(fm, 2)->has_box);
  EXPECT_EQ((std::vector<int>{field(fm, 2)->box_top, field(fm, 2)->box_right}),
            (std::vector<int>{4, 10}));
  EXPECT_EQ(field(fm, 3)->prompt, "");
}

TEST_F(ObjectsTest, FieldRecordTakenOver) {
  auto o = field_obj("ssn", 2, 4, 2, 20);
  o.fld.fld_flags = 0x10;
  o.fld.act_att = 5, o.fld.inact_att = 4, o.fld.skip_att = 17, o.fld.selch_pos = 1;
  o.fld.msg.s = "Four digits";
  o.fld.help.s = "SSN";
  // With this bit the help is a keyword and comes back with an asterisk in front, "SSN" as "*SSN";
  // the field plain lacks the bit and keeps its help text unchanged.
  o.fld.fld_load = 0x1;
  o.fld.beg.s = "b", o.fld.end.s = "e", o.fld.val.s = "v";
  auto plain = field_obj("plain", 2, 4, 3, 20);
  plain.fld.help.s = "Shown as it stands";
  Form* fm = load({o, plain});
  ASSERT_NE(fm, nullptr);
  Field* f = field(fm, 0);
  EXPECT_EQ(f->type, FT_TEXT);
  EXPECT_EQ((std::pair{f->row, f->col}), (std::pair{2, 20}));
  EXPECT_EQ(f->length, 4);
  EXPECT_EQ(f->picture, "XXXX");
  EXPECT_EQ(f->flags, 0x10u);
  EXPECT_EQ((std::vector<int>{f->act_att, f->inact_att, f->skip_att, f->selch_pos}),
            (std::vector<int>{5, 4, 17, 1}));
  EXPECT_EQ(f->msg, "Four digits");
  EXPECT_EQ(f->help, "*SSN");
  EXPECT_EQ(field(fm, 1)->help, "Shown as it stands");
  // load passes no function list, so the callback names are kept as they stand and no lookup can
  // fail.
  EXPECT_EQ((std::vector<std::string>{f->beg.name, f->end.name, f->val.name}),
            (std::vector<std::string>{"b", "e", "v"}));
}

// A field the library marks skipped starts with the run-time skip option; its data binding is
// as any field's.
TEST_F(ObjectsTest, SkippedFieldStartsSkipped) {
  // The mark is set in the library's fld_flags but checked in opts, a separate set of bits; the
  // field typed shows that opts stays clear without it. The offset 5 follows from the 5 bytes a
  // text of 4 characters takes.
  auto skipped = field_obj("shown", 2, 4, 2, 20);
  skipped.fld.fld_flags = static_cast<std::int32_t>(FLD_SKIP);
  Form* fm = load({field_obj("typed", 2, 4), skipped}, 16);
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(field(fm, 0)->opts & SFO_SKIP, 0u);
  EXPECT_EQ(field(fm, 1)->opts & SFO_SKIP, SFO_SKIP);
  EXPECT_EQ(field(fm, 1)->offset, 5u);
}

TEST_F(ObjectsTest, OptionalFieldRecords) {
  auto text = field_obj("t", 2, 4);
  lib::LtClist cl;
  cl.rows = 4, cl.itemnum = 2, cl.kwd.s = "DATUM", cl.help.s = "CHOOSE", cl.cl_load = 0x04;
  lib::LtFldrange range;
  range.low.s = "A", range.high.s = "M";
  lib::LtFldnotes notes;
  notes.notes.s = "designer's note";
  // The notes stand between the two records that are checked, so the range is found only if the
  // reader passes over the notes by their right size.
  text.opts = {cl, notes, range};
  auto flag = field_obj("w", 0, 1, 1, 0);
  lib::LtToggle tog;
  tog.tog_len1 = 3, tog.tog_len2 = 2, tog.st_yes.s = "Yes", tog.st_no.s = "No";
  flag.opts = {tog};
  auto one_char = field_obj("c", 13, 1, 2, 0);
  one_char.opts = {tog};  // no toggle for a one-character field
  auto spin = field_obj("s", 6, 3, 3, 0);
  lib::LtMtog mt;
  mt.mtog_kind = 1, mt.spin_up = '+', mt.spin_dn = '-', mt.kwd.s = "COUNT";
  spin.opts = {mt};
  auto odd = field_obj("o", 2, 2, 4, 0);
  lib::LtMtog mt2 = mt;
  // Kind 2 is dropped without an error: the field loads, only without its mtog.
  mt2.mtog_kind = 2;
  odd.opts = {mt2};
  Form* fm = load({text, flag, one_char, spin, odd});
  ASSERT_NE(fm, nullptr);
  Field* t = field(fm, 0);
  ASSERT_TRUE(t->clist);
  EXPECT_EQ(t->clist->section, "*DATUM");
  EXPECT_EQ(t->clist->help, "*CHOOSE");
  EXPECT_EQ((std::pair{t->clist->rows, t->clist->chosen}), (std::pair{4, 2}));
  ASSERT_TRUE(t->range);
  EXPECT_EQ((std::pair{t->range->low, t->range->high}),
            (std::pair<std::string, std::string>{"A", "M"}));
  Field* w = field(fm, 1);
  ASSERT_TRUE(w->toggle);
  EXPECT_EQ((std::pair{w->toggle->yes, w->toggle->no}),
            (std::pair<std::string, std::string>{"Yes", "No"}));
  // The toggle replaces the field's own length of 1: 3 for "Yes", 2 for "No" and 1 more make 6.
  EXPECT_EQ(w->length, 6);
  EXPECT_TRUE(w->flags & FLD_TOGGLE);
  EXPECT_FALSE(field(fm, 2)->toggle);
  EXPECT_FALSE(field(fm, 2)->flags & FLD_TOGGLE);
  ASSERT_TRUE(field(fm, 3)->mtog);
  EXPECT_EQ(field(fm, 3)->mtog->kind, 1);
  EXPECT_EQ(field(fm, 3)->mtog->section, "*COUNT");
  EXPECT_FALSE(field(fm, 4)->mtog);  // kind 2 leaves the field as it was
}

// Covers a region without help, which gets the standard "*SCROLL HELP", and one with a help
// keyword. The keyword bit is 0x04 in sr_load, while a field's fld_load uses 0x1 for it. The
// member's help "LINE" has no such bit and stays without an asterisk.
TEST_F(ObjectsTest, RegionWithItsMembers) {
  auto member = field_obj("comment", 2, 69, 0, 0);
  member.fld.help.s = "LINE";
  auto region = region_obj(8, 2, 3, 72, 3, 1, {member});
  region.sr.name.s = "comments";
  auto keyword_help = region_obj(12, 2, 1, 10, 1, 0, {field_obj("k", 2, 4)});
  keyword_help.sr.help.s = "ROWS";
  keyword_help.sr.sr_load = 0x04;
  Form* fm = load({region, keyword_help});
  ASSERT_NE(fm, nullptr);
  ASSERT_EQ(fm->items.size(), 2u);
  Region* r = fm->items[0].region.get();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->name, "comments");
  EXPECT_EQ(r->help, "*SCROLL HELP");
  EXPECT_EQ((std::vector<int>{r->data_rows, r->first_row, r->first_col, r->rows_shown,
                              r->cols_shown, r->user_bytes}),
            (std::vector<int>{3, 8, 2, 3, 72, 1}));
  ASSERT_EQ(r->fields.size(), 1u);
  // The member points back to the region that holds it, so the region has to stay at its address
  // as long as the member is in use.
  EXPECT_EQ(r->fields[0]->region, r);
  EXPECT_EQ(r->fields[0]->help, "LINE");
  EXPECT_EQ(fm->items[1].region->help, "*ROWS");
}

// Objects of one form and the offsets their data must get in the record; the name becomes part of
// the test's name, so it has to be unique and made of letters, digits and underscores.
struct BindCase {
  const char* name;
  std::vector<lib::Object> objects;
  std::vector<std::size_t> offsets;  // of the data fields and regions, in file order
};

class Binding : public ObjectsTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(Binding, RunningOffsets) {
  Form* fm = load(GetParam().objects, 300);
  ASSERT_NE(fm, nullptr) << (errors.empty() ? 0 : errors.back().first);
  std::vector<std::size_t> got;
  // A region adds one offset for all its rows, and its members are not listed. Fields of size 0,
  // such as buttons, have no place in the record and are left out, so the expected lists can be
  // shorter than the object lists.
  for (auto& item : fm->items) {
    if (item.region) got.push_back(item.region->offset);
    else if (item.field->size) got.push_back(item.field->offset);
  }
  EXPECT_EQ(got, GetParam().offsets);
  EXPECT_EQ(fm->data, record.data());
}

// A field with this flag gets no bytes in the record and does not align what follows.
lib::Object no_room(lib::Object o) {
  o.fld.fld_flags = 0x02000000;
  return o;
}

// A text of 4 takes 5 bytes, a yes/no field or a character 1, and an int16 takes 2 at an even
// offset. So the text ends at 5, and the int16 lands on 6 with or without the toggle between them.
// In the region case c ends at 1, the region starts at 2, and three rows of 72 bytes (70 for the
// member, 1 user byte, rounded up to even) put after at 2 + 216 = 218.
INSTANTIATE_TEST_SUITE_P(
    Reader, Binding,
    ::testing::Values(
        BindCase{"text_toggle_int",
                 {field_obj("t", 2, 4), field_obj("b", 0, 1, 1), field_obj("i", 6, 3, 2)},
                 {0, 5, 6}},
        BindCase{"text_int_aligned", {field_obj("t", 2, 4), field_obj("i", 6, 3, 2)}, {0, 6}},
        BindCase{"button_takes_no_room",
                 {field_obj("a", 2, 4), button_obj("OK", 1, 0), field_obj("b", 2, 2, 2)},
                 {0, 5}},
        BindCase{
            "no_room_no_alignment",
            {field_obj("c", 13, 1), no_room(field_obj("i", 6, 3, 1)), field_obj("d", 13, 1, 2)},
            {0, 1}},
        BindCase{"region_of_three_rows_of_72",
                 {field_obj("c", 13, 1), region_obj(3, 2, 3, 72, 3, 1, {field_obj("l", 2, 69)}),
                  field_obj("after", 13, 1, 10)},
                 {0, 2, 218}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks both sides of the limit: 5 bytes of text, 1 to align and 2 for the int16 make 8, so 7 is
// refused and 8 loads.
TEST_F(ObjectsTest, RecordTooSmallIsRefusedAndNoFormComesBack) {
  EXPECT_EQ(load({field_obj("t", 2, 4), field_obj("i", 6, 3, 1)}, 7), nullptr);
  EXPECT_EQ(last_error(), KE_CORRUPT);
  // Without this the report of the refused load would still be there for the last check.
  errors.clear();
  EXPECT_NE(load({field_obj("t", 2, 4), field_obj("i", 6, 3, 1)}, 8), nullptr);
  EXPECT_TRUE(errors.empty());
}

// An item that must not load, with the full list of error codes expected, in the order they are
// reported.
struct RefusedCase {
  const char* name;
  std::vector<lib::Object> objects;
  std::vector<int> errors;
};

class RefusedObjects : public ObjectsTest, public ::testing::WithParamInterface<RefusedCase> {};

// The full-screen window of the test item has 23 rows and 78 columns inside its border.
TEST_P(RefusedObjects, ItemFailsToLoad) {
  // No record is given, so a refusal comes from the objects themselves and not from a record that
  // is too small.
  EXPECT_EQ(load(GetParam().objects), nullptr);
  std::vector<int> got;
  for (auto& e : errors) got.push_back(e.first);
  // Compares the whole list, so an extra or repeated report fails the test as well as a missing
  // one.
  EXPECT_EQ(got, GetParam().errors);
  // The item's name, and what could not be built where the number alone does not say it.
  ASSERT_FALSE(errors.empty());
  const std::string& about = errors.back().second;
  EXPECT_TRUE(about == "f" || about.rfind("f (", 0) == 0) << about;
}

// The box adds two rows and two columns to the region. Three rows from row 19 end inside the
// window, but 19 + 3 + 2 = 24 is past its 23 rows; likewise 68 + 9 fits in 78 columns and 68 + 9 +
// 2 does not.
lib::Object boxed(lib::Object region) {
  region.obj.border = 1;
  return region;
}

// Marks the region as having its own data. The case using it asks for 32767 rows of 32767 bytes,
// about 1 GB, which has to be refused before it is allocated.
lib::Object own_data(lib::Object region) {
  region.sr.sr_load = lib::LtSr::LOAD_OWNDATA;
  return region;
}

lib::Object with_picture(lib::Object field, const std::string& picture) {
  field.pic.picture.s = picture;
  return field;
}

// Sets the two texts only; the length members keep their defaults. At column 75 the one-character
// field would fit, but "Yes!!" with "No" runs past column 77, the last one.
lib::Object with_toggle(lib::Object field, const std::string& yes) {
  lib::LtToggle t;
  t.st_yes.s = yes;
  t.st_no.s = "No";
  field.opts = {t};
  return field;
}

// An ordinary text field in all but its kind, so the kind alone is what gets it refused.
lib::Object memo() {
  lib::Object o = field_obj("memo", 2, 10);
  o.obj.obj_kind = lib::LtObj::MEMO;
  return o;
}

// Rows run from 0 to 22 and columns from 0 to 77, so most position cases sit just past an edge:
// row 23, column 78, or 20 + 4 = 24 rows. Width counts too: 70 + 10 is more than 78, and a member
// at column 4 with 8 characters does not fit a region of 10. Three region rows of two lines each
// need 6 lines, and 18 + 6 is past 23. Unsupported fields report two codes, first KE_NOTENABLED
// and then KE_CORRUPT for the item.
INSTANTIATE_TEST_SUITE_P(
    Reader, RefusedObjects,
    ::testing::Values(
        RefusedCase{"field_type_3", {field_obj("d", 3, 6)}, {KE_NOTENABLED, KE_CORRUPT}},
        RefusedCase{"radio_button_14", {field_obj("r", 14, 1)}, {KE_NOTENABLED, KE_CORRUPT}},
        RefusedCase{"memo_field", {memo()}, {KE_NOTENABLED, KE_CORRUPT}},
        RefusedCase{"field_below_the_window", {field_obj("x", 2, 4, 23, 0)}, {KE_CORRUPT}},
        RefusedCase{"field_right_of_the_window", {field_obj("x", 2, 4, 0, 78)}, {KE_CORRUPT}},
        RefusedCase{"text_at_negative_row", {text_obj(-1, 0, "t")}, {KE_CORRUPT}},
        RefusedCase{"box_past_the_window", {box_obj(20, 0, 23, 5)}, {KE_CORRUPT}},
        RefusedCase{"line_past_the_window", {line_obj(0, 70, 0, 78, false)}, {KE_CORRUPT}},
        RefusedCase{
            "region_taller_than_the_window", {region_obj(20, 0, 4, 10, 4, 0, {})}, {KE_CORRUPT}},
        RefusedCase{"member_outside_the_window",
                    {region_obj(20, 0, 3, 10, 3, 0, {field_obj("m", 2, 4, 3, 0)})},
                    {KE_CORRUPT}},
        RefusedCase{"negative_piclen", {field_obj("n", 2, -1)}, {KE_CORRUPT}},
        RefusedCase{"negative_data_rows", {region_obj(1, 0, 3, 10, -3, 0, {})}, {KE_CORRUPT}},
        // The fit counts the whole field, a region's box and rows of several lines.
        RefusedCase{
            "field_running_past_the_right_border", {field_obj("x", 2, 10, 0, 70)}, {KE_CORRUPT}},
        RefusedCase{"field_wider_than_its_window", {field_obj("x", 2, 100, 0, 0)}, {KE_CORRUPT}},
        RefusedCase{"toggle_texts_past_the_window",
                    {with_toggle(field_obj("t", 0, 1, 0, 75), "Yes!!")},
                    {KE_CORRUPT}},
        RefusedCase{"region_box_below_the_window",
                    {boxed(region_obj(19, 0, 3, 10, 3, 0, {}))},
                    {KE_CORRUPT}},
        RefusedCase{"region_box_right_of_the_window",
                    {boxed(region_obj(0, 68, 3, 9, 3, 0, {}))},
                    {KE_CORRUPT}},
        RefusedCase{
            "region_of_two_line_rows_below_the_window",
            {region_obj(18, 0, 3, 10, 3, 0, {field_obj("a", 2, 4), field_obj("b", 2, 4, 1, 0)})},
            {KE_CORRUPT}},
        RefusedCase{"member_wider_than_its_region",
                    {region_obj(1, 0, 3, 10, 3, 0, {field_obj("m", 2, 8, 0, 4)})},
                    {KE_CORRUPT}},
        // Sizes the reader holds to before memory is taken for them.
        RefusedCase{"region_rows_past_64k",
                    {region_obj(1, 0, 3, 10, 32767, 2, {field_obj("m", 2, 4)})},
                    {KE_CORRUPT}},
        RefusedCase{"region_of_32767_rows_of_32767_bytes",
                    {own_data(region_obj(1, 0, 3, 10, 32767, 32767, {}))},
                    {KE_CORRUPT}},
        // A picture the field's type does not take.
        RefusedCase{
            "letters_in_an_int16", {with_picture(field_obj("i", 6, 3), "XXX")}, {KE_CORRUPT}},
        RefusedCase{"digits_in_a_yes_no", {with_picture(field_obj("y", 0, 1), "9")}, {KE_CORRUPT}},
        RefusedCase{"upper_letter_in_a_character",
                    {with_picture(field_obj("c", 13, 1), "U")},
                    {KE_CORRUPT}},
        RefusedCase{"blank_free_in_an_int32_region_member",
                    {region_obj(1, 0, 3, 10, 3, 0, {with_picture(field_obj("n", 12, 3), "9!9")})},
                    {KE_CORRUPT}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

using namespace kit;

// Size of a virtual window, the row of the one field put into it, and whether the form must load.
// Zero for both sizes means no virtual window.
struct VirtualCase {
  const char* name;
  int vrows, vcols;
  int field_row;  // a 4-character field at this row, column 0
  bool loads;
};

class VirtualWindows : public ReaderTest, public ::testing::WithParamInterface<VirtualCase> {};

// The test item's window has 23 x 78 inside its border. A virtual window no larger is where
// the objects are laid out; a larger one, which this kit cannot show, is refused and the
// report says why.
TEST_P(VirtualWindows, UsedOrRefusedWithAMessage) {
  const VirtualCase& c = GetParam();
  LibBuilder b;
  lib::Item& f = b.add("f");
  f.wn.vrows = static_cast<std::int16_t>(c.vrows);
  f.wn.vcols = static_cast<std::int16_t>(c.vcols);
  f.objects = {field_obj("x", 2, 4, c.field_row, 0)};
  Form* fm = dl_fmget("f", nullptr, 0, nullptr, nullptr, open(b));
  // Only an EXPECT, so a wrong result does not end the test before the form is freed.
  EXPECT_EQ(fm != nullptr, c.loads) << last_error();
  if (!c.loads) {
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().first, KE_CORRUPT);
    // The text is checked only where the virtual window is larger than the real one; the other
    // refused cases have a different cause and need just the code.
    if (c.vrows > 23 || c.vcols > 78) {
      EXPECT_NE(errors.back().second.find("virtual window"), std::string::npos)
          << errors.back().second;
    }
  }
  fm_free(fm);
}

// The field rows test the last row that fits: 22 of 23 and 9 of 10. Row 12 would fit the real
// window but lies outside a virtual one of 10 rows, which shows that the virtual size is the one
// that counts. Rows given without columns are refused, although neither number is too large.
INSTANTIATE_TEST_SUITE_P(Reader, VirtualWindows,
                         ::testing::Values(VirtualCase{"none", 0, 0, 20, true},
                                           VirtualCase{"as_large_as_the_window", 23, 78, 22, true},
                                           VirtualCase{"smaller_holds_the_field", 10, 40, 9, true},
                                           VirtualCase{"smaller_refuses_a_field_outside_it", 10, 40,
                                                       12, false},
                                           VirtualCase{"taller_than_the_window", 50, 78, 0, false},
                                           VirtualCase{"wider_than_the_window", 23, 200, 0, false},
                                           VirtualCase{"rows_without_columns", 10, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test
