// Forms of the program's library that no menu path of this version reaches, loaded as the
// program loads a form (its data record, its callbacks, the choice lists) over the
// program's background, against their goldens.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "callbacks/callbacks.hpp"
#include "golden_screen.hpp"
#include "kit/attributes.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/memfile.hpp"
#include "kit/terminal.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_session.hpp"
#include "program/state.hpp"
#include "records/form_records.hpp"

namespace {

using namespace kit;

struct LoadedForm {
  const char* name;
  const char* about;
  void* record;
  std::size_t size;
};

// weathrfm is the weather of an occupation, reached from the occupation form once
// occupations can be entered.
const LoadedForm kForms[] = {
    {"weathrfm", "Form weathrfm, empty, over the program's background", &weathrfm, sizeof weathrfm},
};

// Test names and failures name the screen.
void PrintTo(const LoadedForm& screen, std::ostream* out) { *out << screen.name; }

class FormScreens : public ::testing::TestWithParam<LoadedForm> {
 protected:
  void SetUp() override {
    kit_clear_error();
    reset_program_state();
    session.emplace();
    ASSERT_TRUE(session->started());
    term = &session->term();
    vs_clr();
    background = wn_def(1, 0, 23, 80, LA_BACKGROUND, nullptr);
    ASSERT_NE(background, nullptr);
    background->up();
    const std::string clist = std::string(MERIDO_SOURCE_DIR) + "/resources/clist.txt";
    int rows = 0, cols = 0;
    ASSERT_GT(mf_size(clist.c_str(), &rows, &cols), 0);
    choices = mf_def(rows, cols);
    ASSERT_NE(choices, nullptr);
    ASSERT_TRUE(mf_rd(clist.c_str(), choices));
    lib = dl_open(MERIDO_BINARY_DIR "/merido.vvd");
    ASSERT_NE(lib, nullptr);
    _dllocking = 0;
  }
  void TearDown() override {
    if (lib) dl_close(lib);
    if (choices) mf_free(choices);
    wn_free(background);
    session.reset();
    reset_program_state();
    kit_clear_error();
  }

  std::optional<kit_testing::ScriptSession> session;
  ScriptTerminal* term = nullptr;
  Window* background = nullptr;
  MFile* choices = nullptr;
  DLibrary* lib = nullptr;
};

TEST_P(FormScreens, MatchGolden) {
  const LoadedForm& loaded = GetParam();
  Form* form = dl_fmget(loaded.name, loaded.record, loaded.size, merido, choices, lib);
  ASSERT_NE(form, nullptr) << kit_error_message();
  std::optional<golden::Shot> shot;
  term->push_check([&] { shot = golden::take(*term); });
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, form), NAV_QUIT);
  fm_free(form);
  EXPECT_EQ(term->pending_keys(), 0u);
  ASSERT_TRUE(shot) << "the form never read a key";
  golden::expect_screen(loaded.name, *shot, loaded.about);
}

INSTANTIATE_TEST_SUITE_P(Golden, FormScreens, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
