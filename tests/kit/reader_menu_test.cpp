// dl_mnget: pull-downs, the forms of the forms table, chains, sharing, failure.
#include <array>

#include "kit/form.hpp"
#include "kit/library.hpp"
#include "library_support.hpp"

namespace kit_test {
namespace {

using namespace kit;

// Bound wherever the library names print_func or save_data; the checks compare its address with
// act.fn.
std::int16_t go_on(Form*) { return 1; }
// Passed on as a bare pointer without a length, so the pair of nulls has to stay last.
const FUNCLIS kList[] = {{"print_func", go_on}, {"save_data", go_on}, {nullptr, nullptr}};

// Builds one small library whose links cover sharing and cycles: bar pulls down file, file calls
// new_file twice and retrv once and leads back to bar, and new_file and header name each other as
// next and previous form. Tests alter b or table first and call get afterwards, which opens the
// library anew.
class MenuTest : public ReaderTest {
 protected:
  // Entries stand in the order of the add calls, bar at 0 to header at 4; a failure case reaches
  // retrv as entries[3]. Each item is filled in before the next add, so no reference is used after
  // entries has grown.
  MenuTest() {
    lib::Item& bar = b.add("bar", 2);
    bar.wn.re = 0, bar.wn.border = 0;
    bar.objects = {item_obj(" File ", 0, 1, "", "file"),
                   item_obj(" Quit ", 0, 9, "print_func", "", 2)};
    lib::Item& file = b.add("file", 2);
    file.wn.rb = 1, file.wn.re = 6, file.wn.ce = 20;
    file.objects = {item_obj("New", 0, 0, "FORMCALL", "new_file", 2),
                    item_obj("Open", 1, 0, "FORMCALL", "retrv", 2),
                    item_obj("Again", 2, 0, "FORMCALL", "new_file", 2),
                    item_obj("Up", 3, 0, "MENUCALL", "bar")};
    lib::Item& nf = b.add("new_file");
    nf.fm.next_fmstr.s = "header";
    nf.objects = {field_obj("in_file", 2, 8)};
    b.add("retrv").objects = {field_obj("in_file", 2, 8)};
    lib::Item& hd = b.add("header");
    hd.fm.prev_fmstr.s = "new_file";
    hd.objects = {field_obj("job", 2, 4), field_obj("n", 6, 2, 1)};
  }
  void TearDown() override {
    fm_free(menu);
    ReaderTest::TearDown();
  }
  // Keeps the result in menu for TearDown to free. A second call overwrites that pointer, so an
  // earlier menu has to be freed first.
  Form* get(const DFMINFO* table, const FUNCLIS* list = kList) {
    return menu = dl_mnget("bar", 1, list, table, open(b));
  }
  Field* item(Form* m, std::size_t i) { return m->items.at(i).field.get(); }
  lib::Item& item_named_here(const char* name) {
    // An unknown name throws, so a misspelt one fails the test instead of altering nothing.
    for (auto& e : b.L.entries)
      if (e.item.fm.name.s == name) return e.item;
    throw std::logic_error(name);
  }

  LibBuilder b;
  Form* menu = nullptr;
  // Despite its name this is the record of new_file; retrv2 is the one of retrv. A text field of 8
  // characters takes 9 bytes.
  std::array<unsigned char, 9> retrv{};
  std::array<unsigned char, 8> header{};
  std::array<unsigned char, 9> retrv2{};
  DFMINFO table[4] = {{"new_file", retrv.data(), retrv.size(), kList, nullptr},
                      {"retrv", retrv2.data(), retrv2.size(), kList, nullptr},
                      {"header", header.data(), header.size(), kList, nullptr},
                      {nullptr, nullptr, 0, nullptr, nullptr}};
};

TEST_F(MenuTest, EverythingReachedIsLoadedOnceAndBound) {
  ASSERT_NE(get(table), nullptr) << last_error();
  EXPECT_TRUE(errors.empty());
  Form* file = item(menu, 0)->pulldown;
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->name, "file");
  EXPECT_EQ(item(file, 3)->pulldown, menu);  // a menu already loaded is attached
  EXPECT_EQ(item(menu, 1)->pulldown, nullptr);
  EXPECT_EQ(item(menu, 1)->act.fn, &go_on);

  Form* nf = item(file, 0)->subform_fmp;
  ASSERT_NE(nf, nullptr);
  EXPECT_EQ(item(file, 2)->subform_fmp, nf);  // two items share one form
  EXPECT_EQ(nf->data, retrv.data());
  Form* hd = nf->next_fmp;
  ASSERT_NE(hd, nullptr);
  EXPECT_EQ(hd->name, "header");
  EXPECT_EQ(hd->prev_fmp, nf);
  EXPECT_EQ(hd->data, header.data());
  // job fills bytes 0 to 4, and n moves from 5 to the even offset 6.
  EXPECT_EQ(hd->items.at(1).field->offset, 6u);
  EXPECT_EQ(item(file, 1)->subform_fmp->data, retrv2.data());

  // The menu owns each of them once: the pull-down and the three forms.
  EXPECT_EQ(menu->loaded.size(), 4u);
}

// 0x02 or 0x04 in an item's fld_load: no pull-down for it, MENUCALL or not.
TEST_F(MenuTest, MenucallWithTheNoPulldownFlagLoadsNoPulldown) {
  for (std::int32_t flag : {0x2, 0x4}) {
    item_named_here("file").objects[3].fld.fld_load = flag;
    // spare exists in the library, so a loader that ignored the flag would attach it and count a
    // fifth form.
    item_named_here("file").objects[3].fld.subform.s = "spare";
    b.add("spare", 2).objects = {item_obj("S", 0, 0, "", "", 2)};
    ASSERT_NE(get(table), nullptr) << flag;
    EXPECT_EQ(item(item(menu, 0)->pulldown, 3)->pulldown, nullptr) << flag;
    EXPECT_EQ(menu->loaded.size(), 4u) << flag;  // the pull-down and the three forms only
    fm_free(menu);
    menu = nullptr;
    // Takes spare out again, or the second round would add another entry of the same name.
    b.L.entries.pop_back();
  }
}

// With no table at all, FORMCALL items stay unbound and the load succeeds; a table that merely
// lacks the name makes it fail. The one loaded form is the pull-down.
TEST_F(MenuTest, WithoutFormsTableNoFormIsLoaded) {
  ASSERT_NE(get(nullptr), nullptr);
  EXPECT_EQ(item(item(menu, 0)->pulldown, 0)->subform_fmp, nullptr);
  EXPECT_EQ(menu->loaded.size(), 1u);
}

struct MenuFailure {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture and get all they alter as
  // arguments.
  void (*spoil)(LibBuilder&, DFMINFO*);
  int error;
  const char* about;
};

class MenuFails : public MenuTest, public ::testing::WithParamInterface<MenuFailure> {};

// Whatever fails, no menu comes back and nothing loaded for it is left (the sanitizer checks
// that everything is freed once).
TEST_P(MenuFails, NoMenuAndTheErrorNamed) {
  GetParam().spoil(b, table);
  EXPECT_EQ(get(table), nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front().first, GetParam().error);
  EXPECT_EQ(errors.front().second, GetParam().about);
}

lib::Item& item_named(LibBuilder& b, const char* name) {
  for (auto& e : b.L.entries)
    if (e.item.fm.name.s == name) return e.item;
  throw std::logic_error(name);
}

// Each case spoils one thing in a library that otherwise loads. t[1] is the table entry of retrv,
// t[2] that of header, whose record needs 8 bytes: 5 for job, 1 to reach an even offset, 2 for n;
// 7 is one too few. The last case clears the flag that keeps a FORMCALL item from having a
// pull-down, and new_file is then refused as the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    Reader, MenuFails,
    ::testing::Values(
        MenuFailure{"formcall_not_in_table", [](LibBuilder&, DFMINFO* t) { t[1].fmname = "other"; },
                    KE_NOFORMLIST, "retrv"},
        MenuFailure{
            "next_form_not_in_table",
            [](LibBuilder& b, DFMINFO*) { item_named(b, "header").fm.next_fmstr.s = "nowhere"; },
            KE_NOFORMLIST, "nowhere"},
        MenuFailure{
            "form_in_table_not_in_library",
            [](LibBuilder& b, DFMINFO*) { b.L.entries[3].dir.dir_flags = lib::LtDir::DELETED; },
            KE_NOFORM, "retrv"},
        MenuFailure{
            "pulldown_not_in_library",
            [](LibBuilder& b, DFMINFO*) { item_named(b, "bar").objects[0].fld.subform.s = "nope"; },
            KE_NOFORM, "nope"},
        MenuFailure{
            "unknown_callback_of_an_item",
            [](LibBuilder& b, DFMINFO*) { item_named(b, "file").objects[1].fld.beg.s = "ghost"; },
            KE_NOFUNC, "ghost"},
        MenuFailure{"unknown_callback_of_a_form",
                    [](LibBuilder& b, DFMINFO*) { item_named(b, "header").fm.end.s = "ghost"; },
                    KE_NOFUNC, "ghost"},
        MenuFailure{"record_too_small", [](LibBuilder&, DFMINFO* t) { t[2].dsize = 7; }, KE_CORRUPT,
                    "header"},
        MenuFailure{
            "formcall_item_that_may_open_a_pulldown",
            [](LibBuilder& b, DFMINFO*) { item_named(b, "file").objects[0].fld.fld_load = 0; },
            KE_WRONGKIND, "new_file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, EarlierErrorDoesNotFailTheMenu) {
  kit_error(KE_KWDNOTFOUND, "earlier");
  // Empties only the recorded reports; _kit_err keeps the earlier code, so the loader cannot take
  // a set _kit_err as its own failure.
  errors.clear();
  ASSERT_NE(get(table), nullptr);
  EXPECT_EQ(_kit_err, KE_KWDNOTFOUND);
}

TEST_F(MenuTest, DataFormDirectlyWithChoiceLists) {
  MFile* clist = reinterpret_cast<MFile*>(&retrv);  // only attached, never read here
  Form* fm = dl_fmget("header", header.data(), header.size(), kList, clist, open(b));
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->clist_mfp, clist);
  EXPECT_EQ(fm->next_fmp, nullptr);  // dl_fmget does not follow the chain
  EXPECT_TRUE(fm->loaded.empty());
  fm_free(fm);
}

}  // namespace
}  // namespace kit_test
