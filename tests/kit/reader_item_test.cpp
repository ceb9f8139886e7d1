// Loading an item: the window, the form record, the optional item records, the callbacks.
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "kit/window.hpp"
#include "library_support.hpp"

namespace kit_test {
namespace {

using namespace kit;

// Stands behind both names in kList, so comparing with its address shows that a name was found,
// but not which of the two.
std::int16_t go_on(Form*) { return 1; }
// The pair of null pointers marks the end of the list, which is passed without a length.
const FUNCLIS kList[] = {{"save_data", go_on}, {"pb_quit", go_on}, {nullptr, nullptr}};

// Keeps the forms a test loads and frees them before the base class tears down. A test that calls
// dl_fmget or dl_mnget itself must add the form to `forms`, or nothing here frees it.
class ItemTest : public ReaderTest {
 protected:
  // Returns null when either the library does not open or the item does not load. It fetches with
  // dl_fmget, so it serves data forms only.
  Form* load(const LibBuilder& b, const char* name = "f", const FUNCLIS* list = nullptr) {
    DLibrary* l = open(b);
    if (!l) return nullptr;
    Form* fm = dl_fmget(name, nullptr, 0, list, nullptr, l);
    if (fm) forms.push_back(fm);
    return fm;
  }
  void TearDown() override {
    for (Form* f : forms) fm_free(f);
    ReaderTest::TearDown();
  }
  std::vector<Form*> forms;
};

TEST_F(ItemTest, WindowAndFormRecordTakenOver) {
  LibBuilder b;
  lib::Item& it = b.add("f");
  it.wn = {};
  // The file stores the first and last row and column, both inclusive, while the window holds
  // sizes: 11 - 2 + 1 gives 10 rows and 44 - 5 + 1 gives 40 columns.
  it.wn.rb = 2, it.wn.cb = 5, it.wn.re = 11, it.wn.ce = 44, it.wn.border = 2, it.wn.att = 21;
  it.wn.bdr_att = 13, it.wn.title_loc = 3, it.wn.title_att = 3;
  it.fm.title.s = " Title ";
  it.fm.fm_flags = 0x41;
  it.fm.ret_level = 2;
  it.fm.beg.s = "save_data";
  // The neighbouring forms are kept by name only; no item "g" or "h" exists in this library, and
  // loading still reports no error.
  it.fm.next_fmstr.s = "g";
  it.fm.prev_fmstr.s = "h";
  Form* fm = load(b, "f", kList);
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->kind, FM_DATA);
  EXPECT_EQ(fm->name, "f");
  ASSERT_NE(fm->wnp, nullptr);
  EXPECT_EQ((std::vector<int>{fm->wnp->row, fm->wnp->col, fm->wnp->rows, fm->wnp->cols}),
            (std::vector<int>{2, 5, 10, 40}));
  EXPECT_EQ(fm->wnp->border, 2);
  EXPECT_EQ(fm->wnp->att, 21);
  EXPECT_EQ(fm->wnp->bdr_att, 13);
  EXPECT_EQ(fm->wnp->title, " Title ");
  EXPECT_EQ(fm->wnp->title_loc, 3);
  EXPECT_EQ(fm->flags, 0x40u);  // 0x40 clears 0x01
  EXPECT_EQ(fm->ret_level, 2);
  EXPECT_EQ(fm->beg.fn, &go_on);
  EXPECT_EQ(fm->next_fmstr, "g");
  EXPECT_EQ(fm->prev_fmstr, "h");
  EXPECT_EQ(fm->msg_wnp, nullptr);
  EXPECT_EQ(fm->lib_path, "mem.vvd");
  EXPECT_TRUE(errors.empty());
}

// One stored help text and what the loaded form must hold. The kind also picks the loading call: 1
// goes through dl_fmget, 2 through dl_mnget.
struct HelpCase {
  const char* name;
  int kind;
  const char* stored;
  std::int32_t fm_load;
  const char* loaded;
};

class FormHelp : public ItemTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(FormHelp, DefaultOrStoredWithKeywordMark) {
  const HelpCase& c = GetParam();
  LibBuilder b;
  lib::Item& it = b.add("f", c.kind);
  it.fm.help.s = c.stored;
  it.fm.fm_load = c.fm_load;
  DLibrary* l = open(b);
  Form* fm = c.kind == 1 ? dl_fmget("f", nullptr, 0, nullptr, nullptr, l)
                         : dl_mnget("f", 1, nullptr, nullptr, l);
  ASSERT_NE(fm, nullptr);
  forms.push_back(fm);
  EXPECT_EQ(fm->help, c.loaded);
}

// Bit 0x800 marks the stored text as a keyword, which gets a '*' in front: "B_FILE" becomes
// "*B_FILE". Without the bit "Plain words" comes back unchanged. The default depends on the kind,
// "*DATA HELP" for a form and "*MENU HELP" for a menu.
INSTANTIATE_TEST_SUITE_P(
    Reader, FormHelp,
    ::testing::Values(HelpCase{"form_empty", 1, "", 0, "*DATA HELP"},
                      HelpCase{"menu_empty", 2, "", 0, "*MENU HELP"},
                      HelpCase{"form_empty_keyword_bit", 1, "", 0x800, "*DATA HELP"},
                      HelpCase{"form_keyword", 1, "B_FILE", 0x800, "*B_FILE"},
                      HelpCase{"form_text", 1, "Plain words", 0, "Plain words"},
                      HelpCase{"menu_keyword", 2, "MAIN", 0x800, "*MAIN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTest, MessageWindowOnlyWithItsLoadBit) {
  // The window record is in the item on both passes; only the bit 0x2000 differs, so the bit alone
  // decides whether the window is made.
  for (std::int32_t load : {0, 0x2000}) {
    LibBuilder b;
    lib::Item& it = b.add("f");
    it.fm.fm_load = load;
    lib::LtFmmsgwn m;
    m.rb = -2, m.cb = 3, m.rows = 1, m.cols = 50, m.att = 6;
    it.opts.push_back(m);
    // The qualified name is needed because the loop variable `load` hides the method.
    Form* fm = ItemTest::load(b);
    ASSERT_NE(fm, nullptr);
    if (!load) {
      EXPECT_EQ(fm->msg_wnp, nullptr);
      continue;
    }
    ASSERT_NE(fm->msg_wnp, nullptr);
    EXPECT_EQ(fm->msg_wnp->row, 23);  // -2 from the bottom of 25 rows
    EXPECT_EQ(fm->msg_wnp->col, 3);
    EXPECT_EQ(fm->msg_wnp->rows, 1);
    EXPECT_EQ(fm->msg_wnp->cols, 50);
    EXPECT_EQ(fm->msg_wnp->att, 6);
  }
}

TEST_F(ItemTest, NotesDocumentationShadowsAndEffectsAreSkipped) {
  LibBuilder b;
  lib::Item& it = b.add("f");
  lib::LtFmnotes notes;
  notes.notes.s = std::string(300, 'n');
  lib::LtFmdoc doc;
  doc.doc1.s = "who";
  doc.doc5 = 7;
  // Several kinds of skipped record stand in a row, with notes both first and last. The text
  // object behind them loads only if the reader passes each one by its exact length.
  it.opts = {notes, lib::LtShad{}, doc, lib::LtExp{}, lib::LtFmnotes{}};
  it.objects.push_back(text_obj(0, 0, "after the notes"));
  Form* fm = load(b);
  ASSERT_NE(fm, nullptr);
  ASSERT_EQ(fm->texts.size(), 1u);
  EXPECT_EQ(fm->texts[0].text, "after the notes");
}

// Designer notes are passed over by their length, never read: whatever their bodies hold
// (here bytes that make no text at all), the item loads and the records behind them count.
TEST_F(ItemTest, NotesAreSkippedByTheirLengthWhateverTheyHold) {
  LibBuilder b;
  lib::Item& it = b.add("f");
  lib::LtFmnotes notes;
  notes.notes.s = std::string(120, 'n');
  lib::LtFmdoc doc;
  doc.doc1.s = "designer";
  // Skipped records are placed at both levels, two in the form and one in the field, each followed
  // by something that must still load.
  it.opts = {notes, doc};
  auto fld = field_obj("x", 2, 4, 1, 0);
  lib::LtFldnotes fnotes;
  fnotes.notes.s = std::string(40, 'f');
  lib::LtClist cl;
  cl.kwd.s = "LAT CODE";
  fld.opts = {fnotes, cl};
  it.objects = {fld, text_obj(2, 0, "after")};
  auto bytes = b.bytes();
  for (std::int16_t t : {lib::LT_FMNOTES, lib::LT_FMDOC, lib::LT_FLDNOTES}) {
    const std::size_t at = record_offset(bytes, "f", t);
    // The record's length is stored low byte first at offsets 2 and 3, and it counts from the
    // start of the record.
    const auto reclen = static_cast<std::size_t>(bytes[at + 2] | (bytes[at + 3] << 8));
    // The fill starts at offset 6, so the type and the length stay intact and the reader can still
    // step over the record.
    std::fill(bytes.begin() + static_cast<long>(at + 6),
              bytes.begin() + static_cast<long>(at + reclen), 0xFF);
  }
  lib::SpanSource src(bytes);
  lib::Library parsed;
  // Proves that the damage is real: the full parser, which does read these bodies, fails on the
  // same bytes that the form loader must accept below.
  ASSERT_EQ(lib::read_library(src, parsed), KE_CORRUPT);  // the bodies are no longer texts

  DLibrary* l = open(bytes);
  ASSERT_NE(l, nullptr);
  Form* fm = dl_fmget("f", nullptr, 0, nullptr, nullptr, l);
  ASSERT_NE(fm, nullptr) << last_error();
  forms.push_back(fm);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(fm->items.size(), 1u);
  const Field& f = *fm->items[0].field;
  // The list record comes after the field's notes, so finding its keyword shows that the reader
  // was still in step there.
  ASSERT_TRUE(f.clist.has_value());
  EXPECT_EQ(f.clist->section, "*LAT CODE");
  ASSERT_EQ(fm->texts.size(), 1u);
  EXPECT_EQ(fm->texts[0].text, "after");
}

// Each loading call is tried on an item of the other kind. The name is found both times, so the
// error is KE_WRONGKIND and not the one for a missing item.
TEST_F(ItemTest, WrongKindIsRefused) {
  LibBuilder b;
  b.add("menu", 2);
  b.add("form", 1);
  DLibrary* l = open(b);
  EXPECT_EQ(dl_fmget("menu", nullptr, 0, nullptr, nullptr, l), nullptr);
  EXPECT_EQ(last_error(), KE_WRONGKIND);
  EXPECT_EQ(errors.back().second, "menu");
  EXPECT_EQ(dl_mnget("form", 1, nullptr, nullptr, l), nullptr);
  EXPECT_EQ(last_error(), KE_WRONGKIND);
}

// Records of the wrong type where the item's fixed records must stand.
TEST_F(ItemTest, RecordOfTheWrongTypeInTheItem) {
  for (std::int16_t where : {lib::LT_FMBEG, lib::LT_FMWN, lib::LT_FM, lib::LT_FMEND}) {
    LibBuilder b;
    b.add("f").objects.push_back(text_obj(0, 0, "t"));
    auto bytes = b.bytes();
    // Only the type is overwritten, with that of a record which is valid among the optional ones,
    // so it is the place that makes it wrong.
    put16(bytes, record_offset(bytes, "f", where), lib::LT_SHAD);
    // Cleared on each pass, so that errors.back() can only come from this load.
    errors.clear();
    EXPECT_EQ(dl_fmget("f", nullptr, 0, nullptr, nullptr, open(bytes)), nullptr) << where;
    EXPECT_EQ(last_error(), KE_WRONGREC) << where;
    EXPECT_EQ(errors.back().second, "f");
  }
}

// A name missing from the list costs only its own callback: the error is reported, the pointer
// stays null, and the other callbacks of the same form and field are still connected.
TEST_F(ItemTest, UnknownCallbackIsReportedAndTheFormStillComesBack) {
  LibBuilder b;
  lib::Item& it = b.add("f");
  it.fm.beg.s = "no_such_func";
  it.fm.end.s = "save_data";
  auto fld = field_obj("x", 2, 4);
  fld.fld.val.s = "missing_too";
  fld.fld.end.s = "pb_quit";
  it.objects.push_back(fld);
  Form* fm = load(b, "f", kList);
  ASSERT_NE(fm, nullptr);
  // The order matters in this comparison: the form's own callbacks are looked up before those of
  // its fields, and each missing name is reported once.
  EXPECT_EQ(errors, (std::vector<std::pair<int, std::string>>{{KE_NOFUNC, "no_such_func"},
                                                              {KE_NOFUNC, "missing_too"}}));
  EXPECT_EQ(fm->beg.fn, nullptr);
  EXPECT_EQ(fm->end.fn, &go_on);
  Field* f = fm->items.at(0).field.get();
  EXPECT_EQ(f->val.fn, nullptr);
  EXPECT_EQ(f->end.fn, &go_on);
}

TEST_F(ItemTest, NamesAreMatchedExactly) {
  LibBuilder b;
  // Differs from the list's "save_data" only in the case of its first letter, which is enough to
  // leave the callback unset.
  b.add("f").fm.beg.s = "Save_data";
  Form* fm = load(b, "f", kList);
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->beg.fn, nullptr);
  EXPECT_EQ(last_error(), KE_NOFUNC);
}

// A push button runs a form until its callback replaces that; a menu item's action word.
TEST_F(ItemTest, ButtonAndMenuItemActions) {
  LibBuilder b;
  lib::Item& f = b.add("f");
  // "Save" names a callback and becomes ItemAction::Callback; "Other" names none and stays a
  // FormCall. The length of 5 checked below is that of the label "Other".
  f.objects = {button_obj("Save", 0, 0, "save_data"), button_obj("Other", 0, 10)};
  lib::Item& m = b.add("m", 2);
  m.fm.mncheckmark = 'v';
  // FORMCALL, MENUCALL and CHECKMARK are action words that select an ItemAction. Another name,
  // such as "pb_quit", is looked up in the list as a callback.
  m.objects = {item_obj("Call", 0, 0, "pb_quit", "", 2), item_obj("Form", 1, 0, "FORMCALL", "", 2),
               item_obj("Menu", 2, 0, "MENUCALL", "", 2),
               item_obj("Check", 3, 0, "CHECKMARK", "", 4), item_obj("None", 4, 0, "", "")};
  m.objects[0].fld.val.s = "not_looked_up";  // a menu item has no validation
  DLibrary* l = open(b);
  Form* fm = dl_fmget("f", nullptr, 0, kList, nullptr, l);
  ASSERT_NE(fm, nullptr);
  forms.push_back(fm);
  EXPECT_EQ(fm->items[0].field->action, ItemAction::Callback);
  EXPECT_EQ(fm->items[0].field->act.fn, &go_on);
  EXPECT_EQ(fm->items[1].field->action, ItemAction::FormCall);
  EXPECT_EQ(fm->items[1].field->length, 5);
  Form* menu = dl_mnget("m", 1, kList, nullptr, l);
  ASSERT_NE(menu, nullptr);
  forms.push_back(menu);
  EXPECT_EQ(menu->checkmark, 'v');
  std::vector<ItemAction> actions;
  std::vector<bool> pulldowns;
  for (auto& item : menu->items) {
    EXPECT_EQ(item.field->type, FT_MENUITEM);
    actions.push_back(item.field->action);
    pulldowns.push_back(item.field->opens_pulldown);
  }
  EXPECT_EQ(actions, (std::vector<ItemAction>{ItemAction::Callback, ItemAction::FormCall,
                                              ItemAction::MenuCall, ItemAction::CheckMark,
                                              ItemAction::None}));
  // Of the five items only the one whose action is None is marked as opening a pull-down.
  EXPECT_EQ(pulldowns, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(menu->items[0].field->act.fn, &go_on);
  // Not even the name is kept, which together with the empty error list shows that the lookup was
  // never tried.
  EXPECT_TRUE(menu->items[0].field->val.name.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(ItemTest, MenuWithoutCheckMarkTakesTheDefault) {
  LibBuilder b;
  b.add("m", 2);
  // Fetched directly, since load() uses dl_fmget and that refuses a menu.
  Form* menu = dl_mnget("m", 1, nullptr, nullptr, open(b));
  ASSERT_NE(menu, nullptr);
  forms.push_back(menu);
  EXPECT_EQ(menu->checkmark, '\xFB');
}

}  // namespace
}  // namespace kit_test
