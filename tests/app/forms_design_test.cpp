// The main menu as designed (bar items, pull-down items, their selection letters and what
// they run) and the callbacks the program's forms must name where they must name them.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "kit/field.hpp"
#include "program_library.hpp"

namespace {

using kit::lib::Item;
using kit::lib::LtObj;
using kit::lib::Object;

// Only blanks are stripped, and a text of nothing but blanks gives "". For " Save " the first
// letter is at 1 and the last at 4, so the substring is 4 - 1 + 1 = 4 characters long.
std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The pointers lead into menu.objects, so they hold only as long as the library that owns the
// menu. Objects that are not fields, such as plain texts, are left out, which lets the shape test
// compare the size of the result with the number of designed items.
std::vector<const Object*> menu_items(const Item& menu) {
  std::vector<const Object*> out;
  for (const auto& o : menu.objects)
    if (o.obj.obj_kind == LtObj::FIELD) out.push_back(&o);
  return out;
}

// The blanks round a picture do not count, but case and inner blanks do. The first match wins, and
// a null result means no such item, so callers assert on it before they dereference it.
const Object* item_labelled(const Item& menu, const std::string& label) {
  for (const Object* o : menu_items(menu))
    if (trimmed(o->pic.picture.s) == label) return o;
  return nullptr;
}

// selch_pos counts from the start of the untrimmed picture, leading blanks included: in " Edit "
// position 2 is the d, which comes back as 'D'. A position past the end gives 0, which equals no
// letter of the table. The cast to unsigned char is needed because toupper is undefined for
// negative values.
char selection_letter(const Object& o) {
  const std::string& text = o.pic.picture.s;
  if (o.fld.selch_pos >= text.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[o.fld.selch_pos])));
}

// One designed pull-down item together with the bar item above it. A string that does not apply is
// "" and not null, since the test dereferences subform and compares the others with std::string.
struct MenuRow {
  const char* bar;
  char bar_letter;
  const char* item;
  char letter;
  const char* act;      // FORMCALL or the callback
  const char* subform;  // the form a FORMCALL runs
  const char* chained;  // the form that follows it in its chain, or ""
};
// GoogleTest finds this by argument-dependent lookup and prints the row by it when a case fails,
// so it has to stay in the namespace of MenuRow.
void PrintTo(const MenuRow& r, std::ostream* os) { *os << r.bar << " - " << r.item; }

// The table is checked both ways: MainMenu looks up each row in the library, and MainMenuShape
// compares the number of rows per bar with the items found. A new menu item therefore needs a row
// here. Letters must differ within one pull-down only, which is why Edit under Receiver takes 'D'
// beside Enter's 'E'.
const std::vector<MenuRow> kMainMenu = {
    {"File", 'F', "New project", 'N', "FORMCALL", "new_file", "nwprjfrm"},
    {"File", 'F', "Open BFILE", 'O', "FORMCALL", "retrvfrm", ""},
    {"File", 'F', "Write BFILE", 'W', "FORMCALL", "savefrm", ""},
    {"File", 'F', "Print", 'P', "print_func", "", ""},
    {"File", 'F', "Quit", 'Q', "quit_gps_func", "", ""},
    {"Project", 'P', "Header", 'H', "FORMCALL", "nwprjfrm", ""},
    {"Project", 'P', "Check", 'C', "check_func", "", ""},
    {"Project", 'P', "Summary", 'S', "summary_func", "", ""},
    {"Occupation", 'O', "Enter or edit", 'E', "FORMCALL", "r_b_file", "b_file"},
    {"Occupation", 'O', "List", 'L', "list_occ_func", "", ""},
    {"Occupation", 'O', "Remove", 'R', "remove_occ_func", "", ""},
    {"Occupation", 'O', "Timeline", 'T', "timeline_func", "", ""},
    {"Receiver", 'R', "Enter", 'E', "FORMCALL", "instrfrm", ""},
    {"Receiver", 'R', "Edit", 'D', "FORMCALL", "rinstrfm", "instrfrm"},
    {"Receiver", 'R', "Remove", 'R', "remove_rcv_func", "", ""},
    {"Stations", 'S', "List", 'L', "list_stat_func", "", ""},
    {"Stations", 'S', "Sort", 'S', "FORMCALL", "sortfrm", ""},
    {"Stations", 'S', "Map", 'M', "map_func", "", ""},
    {"Stations", 'S', "Renumber", 'N', "renumber_func", "", ""},
};

// Loaded on the first call and kept until the program ends, so the Item and Object pointers the
// tests take from it stay valid across all cases.
const kit::lib::Library& library() {
  static const kit::lib::Library lib = merido_test::load_program_library();
  return lib;
}

class MainMenu : public testing::TestWithParam<MenuRow> {};

TEST_P(MainMenu, ItemStandsWhereTheDesignPutsIt) {
  const MenuRow& row = GetParam();
  const Item* bar = merido_test::find_item(library(), "gps_menu");
  ASSERT_NE(bar, nullptr);
  const Object* bar_item = item_labelled(*bar, row.bar);
  ASSERT_NE(bar_item, nullptr) << row.bar;
  EXPECT_EQ(bar_item->obj.rb, 0) << "the bar is one row";
  EXPECT_EQ(selection_letter(*bar_item), row.bar_letter);
  // The bar item's subform holds the name of its pull-down, which is a separate item of the
  // library.
  const Item* pulldown = merido_test::find_item(library(), bar_item->fld.subform.s);
  ASSERT_NE(pulldown, nullptr) << bar_item->fld.subform.s;
  const Object* item = item_labelled(*pulldown, row.item);
  ASSERT_NE(item, nullptr) << row.item;
  EXPECT_EQ(selection_letter(*item), row.letter);
  EXPECT_EQ(item->fld.act.s, row.act);
  EXPECT_EQ(item->fld.subform.s, row.subform);
  EXPECT_TRUE(item->fld.fld_load & kit::lib::LtFld::LOAD_NOMENU2) << "opens no pull-down";
  // Items that run a callback have "" here and no form to follow. For a form, an empty chained
  // name is a demand too: retrvfrm must have no next form, while new_file must go on to nwprjfrm.
  if (*row.subform) {
    const Item* form = merido_test::find_item(library(), row.subform);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fm.next_fmstr.s, row.chained);
    EXPECT_GT(form->fm.ret_level, 0) << "the menu closes when the form ends";
  }
}

INSTANTIATE_TEST_SUITE_P(Design, MainMenu, testing::ValuesIn(kMainMenu));

// MainMenu proves that each designed row exists; the counts here prove that nothing else does. An
// extra item in the library makes a count too large even though every row is still found.
TEST(MainMenuShape, HoldsTheDesignedItemsOnlyWithDistinctLetters) {
  const Item* bar = merido_test::find_item(library(), "gps_menu");
  ASSERT_NE(bar, nullptr);
  std::set<std::string> bars;
  for (const auto& row : kMainMenu) bars.insert(row.bar);
  EXPECT_EQ(menu_items(*bar).size(), bars.size());
  std::set<char> bar_letters;
  for (const Object* b : menu_items(*bar)) {
    // insert reports false in second when the letter is already in the set, so the later of two
    // items with the same letter is the one named in the failure.
    EXPECT_TRUE(bar_letters.insert(selection_letter(*b)).second) << b->pic.picture.s;
    const Item* pulldown = merido_test::find_item(library(), b->fld.subform.s);
    ASSERT_NE(pulldown, nullptr);
    std::size_t designed = 0;
    // The comparison adds 1 for each row of this bar and 0 for the others: "File" comes to 5.
    for (const auto& row : kMainMenu) designed += trimmed(b->pic.picture.s) == row.bar;
    EXPECT_EQ(menu_items(*pulldown).size(), designed) << b->pic.picture.s;
    // A fresh set for each pull-down, so 'R' may serve both in Occupation and in Receiver.
    std::set<char> letters;
    for (const Object* i : menu_items(*pulldown))
      EXPECT_TRUE(letters.insert(selection_letter(*i)).second) << i->pic.picture.s;
  }
}

// Where a callback must be named: the form ("" item), a field by name, or a push button
// by its text.
struct Named {
  const char* form;
  const char* item;
  // The test reads any other word as act, and for the form itself anything but beg as end, so a
  // misspelt slot checks the wrong callback.
  const char* slot;  // beg, end, val or act
  const char* callback;
};
void PrintTo(const Named& n, std::ostream* os) { *os << n.form << "/" << n.item << " " << n.slot; }

const std::vector<Named> kNamed = {
    {"retrvfrm", "", "beg", "PrevFileCheck"},
    {"retrvfrm", "in_file", "end", "read_file"},
    {"new_file", "", "beg", "PrevFileCheck"},
    {"nwprjfrm", "datum_name", "end", "TypeSurveyVal"},
    {"nwprjfrm", "Save", "act", "save_header"},
    {"nwprjfrm", "Quit", "act", "pb_quit"},
    {"savefrm", "Write BFILE", "act", "create_bfile"},
    {"savefrm", "Quit", "act", "pb_quit"},
    {"sfilefrm", "Write BFILE", "act", "create_bfile"},
    {"sfilefrm", "Leave without writing", "act", "quit"},
    {"b_file", "weather", "end", "ws_flag_func"},
    {"b_file", "lat", "val", "check_latitude"},
    {"b_file", "longitude", "val", "check_longitude"},
    {"b_file", "end_utc", "val", "check_end_utc"},
    {"weathrfm", "start_humid", "val", "check_humidity"},
    {"weathrfm", "end_humid", "val", "check_humidity"},
    {"b_file", "Save", "act", "save_data"},
    {"b_file", "Quit", "act", "pb_quit"},
    {"r_b_file", "date", "end", "retrv_data"},
    {"rinstrfm", "jsin", "end", "retrv_instr"},
    {"instrfrm", "Save", "act", "pb_save"},
    {"instrfrm", "Quit", "act", "pb_quit"},
    {"sortfrm", "Sort", "act", "sort80"},
    {"sortfrm", "Quit", "act", "pb_quit"},
};

class NamedCallback : public testing::TestWithParam<Named> {};

TEST_P(NamedCallback, StandsOnItsItem) {
  const Named& n = GetParam();
  const Item* form = merido_test::find_item(library(), n.form);
  ASSERT_NE(form, nullptr);
  const std::string slot = n.slot;
  // An empty item means the callback belongs to the form itself, so no object is looked for.
  if (!*n.item) {
    EXPECT_EQ(slot == "beg" ? form->fm.beg.s : form->fm.end.s, n.callback);
    return;
  }
  const Object* found = nullptr;
  // The walk does not stop at a hit: if two fields answered to the same name, the last one would
  // be checked.
  merido_test::for_each_object(*form, [&](const Object& o, const Object*) {
    if (o.obj.obj_kind != LtObj::FIELD) return;
    const bool button = o.fld.fld_type == kit::FT_BUTTON;
    // A button is known by its trimmed text, any other field by its name, so both kinds share the
    // item column of the table.
    if ((button ? trimmed(o.pic.picture.s) : o.fld.name.s) == n.item) found = &o;
  });
  ASSERT_NE(found, nullptr) << n.item;
  const std::string& actual = slot == "beg"   ? found->fld.beg.s
                              : slot == "end" ? found->fld.end.s
                              : slot == "val" ? found->fld.val.s
                                              : found->fld.act.s;
  EXPECT_EQ(actual, n.callback);
}

INSTANTIATE_TEST_SUITE_P(Forms, NamedCallback, testing::ValuesIn(kNamed));

// Every field the user types into can be named in what the last row says of it (a label, or
// a prompt linked to it), and a choice taken from a field's list moves on, in every form.
TEST(FormFields, HaveANameForMessagesAndMoveOnAfterAChoice) {
  for (const kit::lib::Entry& entry : library().entries) {
    const Item& form = entry.item;
    // Kind 1 is a data form; menus have kind 2 and no fields to type into.
    if (form.fm.kind != 1) continue;
    merido_test::for_each_object(form, [&](const Object& o, const Object*) {
      if (o.obj.obj_kind != LtObj::FIELD || o.fld.fld_type == kit::FT_BUTTON) return;
      const std::string where = form.fm.name.s + "/" + o.fld.name.s;
      // A field counts as typed into when it has a picture and the form does not skip it. Its
      // label is then required unless the LINKED flag is set.
      const bool typed = !o.pic.picture.s.empty() && !(o.fld.fld_flags & kit::FLD_SKIP);
      if (typed) {
        EXPECT_TRUE(!o.fld.label.s.empty() || (o.obj.obj_flags & LtObj::LINKED)) << where;
      }
      for (const kit::lib::FieldOption& opt : o.opts)
        if (std::holds_alternative<kit::lib::LtClist>(opt)) {
          // This holds for skipped fields as well, since the choice check does not depend on
          // typed.
          EXPECT_TRUE(o.fld.fld_flags & kit::FLD_CHOICE_MOVES_ON) << where;
        }
    });
  }
}

}  // namespace
