// What the program relies on in its form library: the items it loads by name, callback
// names it can resolve, forms its table holds, and help and choice sections that exist.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/field.hpp"
#include "kit/memfile.hpp"
#include "program_library.hpp"
#include "records/datum_table.hpp"

namespace {

using kit::lib::Item;
using kit::lib::LtClist;
using kit::lib::LtFld;
using kit::lib::LtFm;
using kit::lib::LtMtog;
using kit::lib::LtObj;
using kit::lib::LtSr;
using kit::lib::Object;

// The program's callback list and the forms of its forms table (main.cpp defines them;
// the tests do not link it).
const std::set<std::string> kCallbacks = {
    "attn_hght_func", "check_end_utc",   "check_func",      "check_humidity",
    "check_latitude", "check_longitude", "create_bfile",    "end_hght_func",
    "list_occ_func",  "list_stat_func",  "map_func",        "pb_quit",
    "pb_save",        "PrevFileCheck",   "print_func",      "quit",
    "quit_gps_func",  "read_file",       "remove_occ_func", "remove_rcv_func",
    "renumber_func",  "retrv_data",      "retrv_instr",     "save_data",
    "save_header",    "SetToBegining",   "SetSrToBegining", "sort80",
    "start_project",  "summary_func",    "timeline_func",   "TypeSurveyVal",
    "ws_flag_func"};
// weathrfm is left out on purpose of the check: a FORMCALL or chain that named it would fail, and
// the test of the loaded forms adds it by hand. The count of 10 is asserted there, so a change
// here needs a change there.
const std::set<std::string> kTableForms = {"nwprjfrm", "retrvfrm", "savefrm", "sfilefrm",
                                           "b_file",   "r_b_file", "sortfrm", "instrfrm",
                                           "rinstrfm", "new_file"};
// Words in an item's act slot that are not callback names. uses_of keeps them out of the callback
// list, where they would fail the lookup in kCallbacks.
const std::set<std::string> kItemActions = {"FORMCALL", "MENUCALL", "CHECKMARK"};

// The section names of a text resource, read the way the kit reads it.
std::set<std::string> sections_of(const std::string& file) {
  // The names keep their leading asterisk, as in "*DATA HELP", which is why uses_of puts one
  // before every help and choice keyword it collects.
  std::set<std::string> names;
  int rows = 0, cols = 0;
  // The size comes first because mf_def needs the number of rows. A failure is recorded with
  // ADD_FAILURE and an early return, since the ASSERT macros work only in functions that return
  // void.
  if (kit::mf_size(file.c_str(), &rows, &cols) <= 0) {
    ADD_FAILURE() << "cannot size " << file;
    return names;
  }
  kit::MFile* mf = kit::mf_def(rows, kit::HELP_MF_COLS);
  EXPECT_NE(mf, nullptr);
  if (!mf) return names;
  EXPECT_TRUE(kit::mf_rd(file.c_str(), mf)) << file;
  // Each keyword is copied into a std::string, so the set outlives the mf_free below.
  for (const auto& line : mf->lines)
    if (kit::mf_is_keyword(line.text)) names.emplace(kit::mf_keyword_name(line.text));
  kit::mf_free(mf);
  return names;
}

std::string resource(const char* name) {
  return std::string(MERIDO_SOURCE_DIR) + "/resources/" + name;
}

// Every name an item of the library uses, with where it stands.
struct Uses {
  // Each pair is the name used and the place that uses it, such as "b_file/lat", so a failing
  // lookup can say where to correct the library. Names may repeat, once for each place.
  std::vector<std::pair<std::string, std::string>> callbacks, forms, menus, help, choices;
};

// An empty slot means that nothing is named there, so it is dropped and not looked up as a name.
void add(std::vector<std::pair<std::string, std::string>>& to, const std::string& name,
         const std::string& where) {
  if (!name.empty()) to.emplace_back(name, where);
}

// Walks every entry once and sorts the names by what they must resolve to. The tests below then
// only look the names up, so a new kind of reference has to be collected here to be checked at
// all.
Uses uses_of(const kit::lib::Library& lib) {
  Uses u;
  for (const auto& entry : lib.entries) {
    const Item& item = entry.item;
    const LtFm& fm = item.fm;
    const std::string at = fm.name.s;
    for (const auto* cb : {&fm.srl, &fm.beg, &fm.end, &fm.val, &fm.act, &fm.sus})
      add(u.callbacks, cb->s, at);
    add(u.forms, fm.next_fmstr.s, at + " next");
    add(u.forms, fm.prev_fmstr.s, at + " prev");
    // The help name counts as a section keyword only with this flag set; without it the name is
    // not collected.
    if (fm.fm_load & LtFm::LOAD_HELPKWD) add(u.help, "*" + fm.help.s, at);
    merido_test::for_each_object(item, [&](const Object& o, const Object*) {
      if (o.obj.obj_kind == LtObj::REGION) {
        const std::string where = at + "/" + o.sr.name.s;
        for (const auto* cb : {&o.sr.srl, &o.sr.beg, &o.sr.end, &o.sr.rowbeg, &o.sr.rowend})
          add(u.callbacks, cb->s, where);
        if (o.sr.sr_load & LtSr::LOAD_HELPKWD) add(u.help, "*" + o.sr.help.s, where);
        return;
      }
      // Regions are dealt with above; of the other objects only those that carry a field record
      // have the slots read below.
      if (!kit::lib::has_fld(o.obj.obj_kind)) return;
      const LtFld& f = o.fld;
      // Buttons and menu items may have no name, so their picture text stands in for it in the
      // message.
      const std::string where = at + "/" + (f.name.s.empty() ? o.pic.picture.s : f.name.s);
      for (const auto* cb : {&f.beg, &f.end, &f.val}) add(u.callbacks, cb->s, where);
      if (kItemActions.count(f.act.s) == 0) add(u.callbacks, f.act.s, where);
      if (f.act.s == "FORMCALL") add(u.forms, f.subform.s, where);
      // A menu item opens a pull-down either by the explicit MENUCALL or by having no action and
      // neither of the two flags. With an empty act and LOAD_NOMENU2 set, for instance, its
      // subform is not taken for a menu.
      const bool opens_pulldown = (f.fld_load & (LtFld::LOAD_NOMENU2 | LtFld::LOAD_NOMENU4)) == 0;
      if (f.fld_type == kit::FT_MENUITEM &&
          (f.act.s == "MENUCALL" || (f.act.s.empty() && opens_pulldown)))
        add(u.menus, f.subform.s, where);
      if (f.fld_load & LtFld::LOAD_HELPKWD) add(u.help, "*" + f.help.s, where);
      for (const auto& opt : o.opts) {
        if (const auto* cl = std::get_if<LtClist>(&opt)) {
          add(u.choices, "*" + cl->kwd.s, where);
          // A choice list can have a help section of its own beside that of its field, so one
          // field may add two help names.
          if (cl->cl_load & LtClist::LOAD_HELPKWD)
            add(u.help, "*" + cl->help.s, where + " choices");
        } else if (const auto* mt = std::get_if<LtMtog>(&opt)) {
          add(u.choices, "*" + mt->kwd.s, where);
        }
      }
    });
  }
  return u;
}

// The library is loaded and walked once for the whole suite and shared through static pointers.
// The tests must only read it, or the result of one would depend on which ran before it.
class ProgramLibraryNames : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    lib_ = new kit::lib::Library(merido_test::load_program_library());
    // Built from *lib_, so the library has to be loaded first.
    uses_ = new Uses(uses_of(*lib_));
  }
  static void TearDownTestSuite() {
    delete uses_;
    delete lib_;
  }
  static kit::lib::Library* lib_;
  static Uses* uses_;
};
kit::lib::Library* ProgramLibraryNames::lib_ = nullptr;
Uses* ProgramLibraryNames::uses_ = nullptr;

TEST_F(ProgramLibraryNames, HoldsTheMenuAndEveryFormTheProgramLoads) {
  // Catches a form added to or lost from the table above before the library is looked at.
  EXPECT_EQ(kTableForms.size(), 10u);
  const Item* menu = merido_test::find_item(*lib_, "gps_menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->fm.kind, 2);
  // A copy, so that weathrfm is looked for in the library without becoming a form that menus may
  // call.
  std::set<std::string> forms = kTableForms;
  forms.insert("weathrfm");
  for (const auto& name : forms) {
    const Item* item = merido_test::find_item(*lib_, name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->fm.kind, 1) << name;
  }
}

TEST_F(ProgramLibraryNames, EveryCallbackNameIsInTheCallbackList) {
  // Without this check an empty list would let the loop pass with nothing compared, for example
  // after a change in uses_of. The tests below guard their lists in the same way.
  EXPECT_FALSE(uses_->callbacks.empty());
  for (const auto& [name, where] : uses_->callbacks)
    EXPECT_EQ(kCallbacks.count(name), 1u) << where << " names " << name;
}

TEST_F(ProgramLibraryNames, EveryFormCalledOrChainedIsInTheFormsTable) {
  EXPECT_FALSE(uses_->forms.empty());
  for (const auto& [name, where] : uses_->forms)
    EXPECT_EQ(kTableForms.count(name), 1u) << where << " names " << name;
}

TEST_F(ProgramLibraryNames, EveryPullDownIsAMenuOfTheLibrary) {
  EXPECT_FALSE(uses_->menus.empty());
  for (const auto& [name, where] : uses_->menus) {
    const Item* item = merido_test::find_item(*lib_, name);
    ASSERT_NE(item, nullptr) << where << " opens " << name;
    // The name must also lead to an item of kind 2: a data form of that name would be found but is
    // no menu.
    EXPECT_EQ(item->fm.kind, 2) << name;
  }
}

TEST_F(ProgramLibraryNames, EveryHelpKeywordNamesASectionOfTheHelpFile) {
  const std::set<std::string> sections = sections_of(resource("help.txt"));
  // These three are required whether or not an item of the library asks for them.
  for (const char* kwd : {"*DATA HELP", "*MENU HELP", "*SCROLL HELP"})
    EXPECT_EQ(sections.count(kwd), 1u) << kwd;
  EXPECT_FALSE(uses_->help.empty());
  for (const auto& [name, where] : uses_->help)
    EXPECT_EQ(sections.count(name), 1u) << where << " asks for help " << name;
}

TEST_F(ProgramLibraryNames, EveryChoiceKeywordNamesASectionOfTheChoiceFile) {
  const std::set<std::string> sections = sections_of(resource("clist.txt"));
  EXPECT_FALSE(uses_->choices.empty());
  for (const auto& [name, where] : uses_->choices)
    EXPECT_EQ(sections.count(name), 1u) << where << " offers " << name;
}

// The person keying a form gets a status-line message and a help section on every field
// and push button, and the form shows its messages in a message window.
TEST_F(ProgramLibraryNames, EveryFieldAndButtonHasAMessageAndHelp) {
  for (const auto& entry : lib_->entries) {
    const Item& item = entry.item;
    // Menus are passed over here, so their items need neither a message nor help.
    if (item.fm.kind != 1) continue;
    EXPECT_TRUE(item.fm.fm_load & LtFm::LOAD_MSGWN) << item.fm.name.s;
    EXPECT_FALSE(item.fm.help.s.empty()) << item.fm.name.s;
    merido_test::for_each_object(item, [&](const Object& o, const Object*) {
      if (o.obj.obj_kind != LtObj::FIELD) return;
      const std::string where = item.fm.name.s + "/" + o.fld.name.s + o.pic.picture.s;
      EXPECT_FALSE(o.fld.msg.s.empty()) << where;
      EXPECT_TRUE(o.fld.fld_load & LtFld::LOAD_HELPKWD) << where;
    });
  }
}

// A field that takes only digits says so in its help as its status-line message does, so
// that the help does not suggest letters are taken too.
TEST_F(ProgramLibraryNames, TheHelpOfADigitFieldSaysDigits) {
  const std::string file = resource("help.txt");
  int rows = 0, cols = 0;
  ASSERT_GT(kit::mf_size(file.c_str(), &rows, &cols), 0);
  kit::MFile* mf = kit::mf_def(rows, kit::HELP_MF_COLS);
  ASSERT_NE(mf, nullptr);
  ASSERT_TRUE(kit::mf_rd(file.c_str(), mf));
  int checked = 0;
  for (const auto& entry : lib_->entries) {
    const Item& item = entry.item;
    if (item.fm.kind != 1) continue;
    merido_test::for_each_object(item, [&](const Object& o, const Object*) {
      const std::string& pic = o.pic.picture.s;
      // The test for empty is needed: find_first_not_of gives npos for an empty picture too, which
      // would pass as all digits.
      if (o.obj.obj_kind != LtObj::FIELD || pic.empty() ||
          pic.find_first_not_of('9') != std::string::npos)
        return;
      const std::string where = item.fm.name.s + "/" + o.fld.name.s;
      // Selects the field's section, after which view_line(0) is the first line of that section. A
      // failed ASSERT inside the lambda leaves only the lambda, so the walk goes on to the next
      // field.
      ASSERT_TRUE(kit::mf_kwdset(("*" + o.fld.help.s).c_str(), mf)) << where;
      const std::string first(mf->view_line(0));
      EXPECT_NE(first.find(std::to_string(pic.size()) + " digits"), std::string::npos)
          << where << ": " << first;
      ++checked;
    });
  }
  // Guards against a pass in which no field matched the digit picture.
  EXPECT_GT(checked, 0);
  kit::mf_free(mf);
}

// The help of a field says more than its status-line hint: a section that only repeats the
// hint (or is shorter) tells the user nothing new. A field with a choice list names every
// code of the list in its help.
TEST_F(ProgramLibraryNames, TheHelpOfEveryFieldSaysMoreThanItsHint) {
  // Turns each run of blanks and line ends into one blank and drops those at both ends. A hint
  // that the help breaks over two lines is then still found in it as one piece of text.
  const auto words = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c == ' ' || c == '\n') {
        if (!out.empty() && out.back() != ' ') out.push_back(' ');
      } else {
        out.push_back(c);
      }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  };
  // Gives the lines of one section, each closed by a newline, or "" when the file cannot be read
  // or has no such section. An empty result then fails the word count below, so a missing help
  // section does not go unnoticed.
  const auto section = [](const std::string& file, const std::string& name, int cols) {
    int rows = 0, width = 0;
    std::string text;
    if (kit::mf_size(file.c_str(), &rows, &width) <= 0) return text;
    kit::MFile* mf = kit::mf_def(rows, cols);
    if (mf != nullptr && kit::mf_rd(file.c_str(), mf) && kit::mf_kwdset(name.c_str(), mf)) {
      for (int i = 0; i < mf->vln_q; ++i) text += std::string(mf->view_line(i)) + "\n";
    }
    kit::mf_free(mf);
    return text;
  };
  int checked = 0;
  for (const auto& entry : lib_->entries) {
    const Item& item = entry.item;
    if (item.fm.kind != 1) continue;
    merido_test::for_each_object(item, [&](const Object& o, const Object*) {
      if (o.obj.obj_kind != LtObj::FIELD) return;
      const std::string where = item.fm.name.s + "/" + o.fld.name.s + o.pic.picture.s;
      const std::string help = words(
          section(resource("help.txt"), "*" + o.fld.help.s, kit::HELP_MF_COLS));
      const std::string hint = words(o.fld.msg.s);
      // What the help says besides the hint: at least a sentence of a few words.
      std::string more = help;
      // Only the first occurrence of the hint is cut out. When the hint is worded differently from
      // the help, nothing is removed and the whole help counts.
      if (const std::size_t at = more.find(hint); !hint.empty() && at != std::string::npos)
        more.erase(at, hint.size());
      int more_words = 0;
      // A word is counted at a letter that starts the text or follows a blank, so numbers and
      // words that open with a quote or bracket do not count: "3 digits (or none)" gives 2.
      for (std::size_t i = 0; i < more.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(more[i])) && (i == 0 || more[i - 1] == ' '))
          ++more_words;
      EXPECT_GE(more_words, 4) << where << " says little besides its hint: " << help;
      ++checked;
      for (const auto& opt : o.opts) {
        const auto* cl = std::get_if<LtClist>(&opt);
        if (cl == nullptr) continue;
        const std::string choices = section(resource("clist.txt"), "*" + cl->kwd.s, 80);
        std::size_t from = 0;
        while (from < choices.size()) {
          // The search cannot miss, because section closes every line with a newline. Without
          // that, end would be npos, end + 1 would wrap to 0 and the loop would never finish.
          const std::size_t end = choices.find('\n', from);
          const std::string line = choices.substr(from, end - from);
          from = end + 1;
          // The code is taken from the start of the line, as wide as the field's picture: a
          // picture of 2 characters takes the first two columns, and the rest of the line is
          // ignored.
          const std::string code = line.substr(0, o.pic.picture.s.size());
          // Lines that are blank in the code columns offer no code and are passed over. The code
          // is normalized like the help, so padding blanks do not spoil the search.
          if (!words(code).empty()) {
            EXPECT_NE(help.find(words(code)), std::string::npos) << where << " leaves out " << code;
          }
        }
      }
    });
  }
  EXPECT_GT(checked, 0);
}

// The datum check accepts only the names of the datum table, trailing blanks included;
// the choice list is how the field gets them.
TEST(ProgramChoiceLists, DatumChoicesAreTheNamesOfTheDatumTable) {
  const std::string file = resource("clist.txt");
  int rows = 0, cols = 0;
  ASSERT_GT(kit::mf_size(file.c_str(), &rows, &cols), 0);
  // Uses the width mf_size found for the file, since the names are compared whole.
  kit::MFile* mf = kit::mf_def(rows, cols);
  ASSERT_NE(mf, nullptr);
  ASSERT_TRUE(kit::mf_rd(file.c_str(), mf));
  ASSERT_TRUE(kit::mf_kwdset("*DATUM", mf));
  // The counts must agree before the loop, which reads both sides by the same index. The order
  // counts as well: line i of the section is held against row i of the table.
  ASSERT_EQ(mf->vln_q, DATUM_ROWS);
  for (int i = 0; i < DATUM_ROWS; ++i) EXPECT_EQ(mf->view_line(i), datum[i].datum) << i;
  kit::mf_free(mf);
}

}  // namespace
