// The program's form library as the kit's reader loads it: the main menu with everything it
// reaches, bound to the program's records, and the two forms loaded by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "program/state.hpp"
#include "program_library.hpp"

namespace {

using namespace kit;

// The menu test compares callback items with this address: a match shows that the item's function
// name was resolved through kMerido.
std::int16_t stand_in(Form*) { return 1; }

// The program's callback list and forms table as main defines them (the tests do not link
// main), with one function standing in for every callback.
const FUNCLIS kMerido[] = {{"attn_hght_func", stand_in},  {"check_end_utc", stand_in},
                           {"check_func", stand_in},      {"check_humidity", stand_in},
                           {"check_latitude", stand_in},  {"check_longitude", stand_in},
                           {"create_bfile", stand_in},    {"end_hght_func", stand_in},
                           {"list_occ_func", stand_in},   {"list_stat_func", stand_in},
                           {"map_func", stand_in},        {"pb_quit", stand_in},
                           {"pb_save", stand_in},         {"PrevFileCheck", stand_in},
                           {"print_func", stand_in},      {"quit", stand_in},
                           {"quit_gps_func", stand_in},   {"read_file", stand_in},
                           {"remove_occ_func", stand_in}, {"remove_rcv_func", stand_in},
                           {"renumber_func", stand_in},   {"retrv_data", stand_in},
                           {"retrv_instr", stand_in},     {"save_data", stand_in},
                           {"save_header", stand_in},     {"SetToBegining", stand_in},
                           {"SetSrToBegining", stand_in}, {"sort80", stand_in},
                           {"start_project", stand_in},   {"summary_func", stand_in},
                           {"timeline_func", stand_in},   {"TypeSurveyVal", stand_in},
                           {"ws_flag_func", stand_in},    {nullptr, nullptr}};

// Each row ties a form name to the address and size of its record. The names retrvfrm and new_file
// share one record, so a record does not identify a form. The null row ends the table, and row_of
// relies on it.
const DFMINFO kForms[] = {{"nwprjfrm", &nwprjfrm, sizeof nwprjfrm, kMerido, nullptr},
                          {"retrvfrm", &retrvfrm, sizeof retrvfrm, kMerido, nullptr},
                          {"savefrm", &savefrm, sizeof savefrm, kMerido, nullptr},
                          {"sfilefrm", &sfilefrm, sizeof sfilefrm, kMerido, nullptr},
                          {"b_file", &b_file, sizeof b_file, kMerido, nullptr},
                          {"r_b_file", &r_b_file, sizeof r_b_file, kMerido, nullptr},
                          {"sortfrm", &sortfrm, sizeof sortfrm, kMerido, nullptr},
                          {"instrfrm", &instrfrm, sizeof instrfrm, kMerido, nullptr},
                          {"rinstrfm", &rinstrfm, sizeof rinstrfm, kMerido, nullptr},
                          {"new_file", &retrvfrm, sizeof retrvfrm, kMerido, nullptr},
                          {nullptr, nullptr, 0, nullptr, nullptr}};

// The hook receives nothing but a name, so this pointer leads it to the running fixture's list.
// While it is null, record_error keeps nothing.
std::vector<std::string>* g_errors = nullptr;
void record_error(const char* name) {
  if (g_errors) g_errors->push_back(std::to_string(_kit_err) + " " + (name ? name : ""));
}

class ProgramLibraryReader : public ::testing::Test {
 protected:
  // The hook is in place before dl_open, so a library that does not open leaves its error in the
  // list for the assertion's message. The old hook is saved first because TearDown runs even when
  // the assertion here fails.
  void SetUp() override {
    kit_clear_error();
    saved_ = _errfp;
    g_errors = &errors;
    _errfp = &record_error;
    lib = dl_open(merido_test::program_library_path().c_str());
    ASSERT_NE(lib, nullptr) << (errors.empty() ? "" : errors.back());
  }
  void TearDown() override {
    // lib is null when SetUp failed to open the library.
    if (lib) {
      EXPECT_TRUE(dl_close(lib));
    }
    _errfp = saved_;
    g_errors = nullptr;
    kit_clear_error();
  }
  DLibrary* lib = nullptr;
  std::vector<std::string> errors;

 private:
  KitHook saved_ = nullptr;
};

const DFMINFO* row_of(const std::string& name) {
  for (const DFMINFO* r = kForms; r->fmname; ++r)
    if (name == r->fmname) return r;
  return nullptr;
}

// Every form an item of the menu or of a pull-down runs is bound to its row's record.
TEST_F(ProgramLibraryReader, MainMenuLoadsWithEverythingItReaches) {
  Form* menu = dl_mnget("gps_menu", 1, kMerido, kForms, lib);
  ASSERT_NE(menu, nullptr) << (errors.empty() ? "" : errors.front());
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::set<std::string> forms_run;
  std::vector<Form*> menus{menu};
  // The list grows while it is walked: pull-downs are appended and visited in turn. An index is
  // used because push_back may move the elements and invalidate iterators. The inner loop is not
  // disturbed, since the items belong to the form and not to this list.
  for (std::size_t i = 0; i < menus.size(); ++i) {
    for (auto& item : menus[i]->items) {
      Field* f = item.field.get();
      ASSERT_NE(f, nullptr);
      // A pull-down already listed is not added again, so menus that lead back to each other still
      // end the walk.
      if (f->pulldown && std::find(menus.begin(), menus.end(), f->pulldown) == menus.end())
        menus.push_back(f->pulldown);
      if (f->action == ItemAction::Callback) {
        EXPECT_EQ(f->act.fn, &stand_in) << f->picture;
      }
      if (f->action != ItemAction::FormCall) continue;
      ASSERT_NE(f->subform_fmp, nullptr) << f->picture;
      // One item can run a chain of forms; each form is looked up by its own name and must be
      // bound to the record address and size of that row.
      for (Form* fm = f->subform_fmp; fm; fm = fm->next_fmp) {
        const DFMINFO* row = row_of(fm->name);
        ASSERT_NE(row, nullptr) << fm->name;
        EXPECT_EQ(fm->data, row->dstructp) << fm->name;
        EXPECT_EQ(fm->data_size, row->dsize) << fm->name;
        // A name met before ends the walk of this chain, so a chain that returns to itself ends
        // too.
        if (!forms_run.insert(fm->name).second) break;
      }
    }
  }
  // These three checks keep the test from passing when the walk reached no pull-down or no form.
  EXPECT_GT(menus.size(), 1u);
  EXPECT_EQ(forms_run.count("nwprjfrm"), 1u);
  EXPECT_EQ(forms_run.count("b_file"), 1u);
  fm_free(menu);
}

// The record is passed directly here, with no forms table: weathrfm has no row in kForms. Both
// forms are held at once before either is freed, and the error list must still be empty after the
// second load.
TEST_F(ProgramLibraryReader, FormsLoadedByName) {
  Form* s = dl_fmget("sfilefrm", &sfilefrm, sizeof sfilefrm, kMerido, nullptr, lib);
  ASSERT_NE(s, nullptr) << (errors.empty() ? "" : errors.front());
  Form* w = dl_fmget("weathrfm", &weathrfm, sizeof weathrfm, kMerido, nullptr, lib);
  ASSERT_NE(w, nullptr) << (errors.empty() ? "" : errors.front());
  EXPECT_TRUE(errors.empty());
  fm_free(w);
  fm_free(s);
}

}  // namespace
