// A key script that runs short: the failure says at which key and in which form.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class KeyScript : public ScriptKit {
 protected:
  void TearDown() override {
    fm_free(form);
    ScriptKit::TearDown();
  }
  // Runs a form named `name`; past the script's end its Esc ends it.
  void run_form(const char* name) {
    form = fm_def(2, 10, 5, 30, LA_FORM, _bdr_sln);
    ASSERT_NE(form, nullptr);
    form->name = name;
    fm_proc(0, form);
  }
  Form* form = nullptr;
};

TEST_F(KeyScript, RunningShortInAFormSaysTheKeyAndTheForm) {
  term->push_keys({'x', 'y'});
  run_form("demo");
  EXPECT_EQ(term->ran_out(), "the key script ran out at key 3 in form demo");
  EXPECT_NONFATAL_FAILURE(kit_testing::expect_script_read_whole(*term, "the form"),
                          "the form read past its last key: the key script ran out at key 3 in "
                          "form demo");
}

TEST_F(KeyScript, RunningShortOutsideEveryFormSaysSo) {
  term->push_key('x');
  EXPECT_EQ(ki(), 'x');
  EXPECT_EQ(ki(), K_ESC);
  EXPECT_EQ(ki(), K_ESC);
  EXPECT_EQ(term->ran_out(), "the key script ran out at key 2 outside any form");
}

// A reader that never stops on Esc, waiting with or without a time limit, is stopped by an
// exception that carries where the script ran out.
TEST_F(KeyScript, AReaderThatNeverStopsIsStoppedWithTheMessage) {
  for (const int timeout_ms : {-1, 25}) {
    SCOPED_TRACE(timeout_ms);
    start();
    term->push_key('x');
    std::string what;
    try {
      for (;;) ki_wait(timeout_ms);
    } catch (const ScriptRanOut& e) {
      what = e.what();
    }
    EXPECT_NE(what.find("the key script ran out at key 2 outside any form"), std::string::npos)
        << what;
  }
}

}  // namespace
