#pragma once
// Test fixture: the kit running on a scripted terminal, for the program's callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/kit.hpp"
#include "kit/terminal.hpp"

class ScriptScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::kit_clear_error();
    auto t = std::make_unique<kit::ScriptTerminal>();
    term = t.get();
    kit::use_terminal(std::move(t));
    ASSERT_TRUE(kit::kit_init());
  }
  void TearDown() override {
    // A check the code under test never got to asserted nothing.
    if (term != nullptr) {
      EXPECT_EQ(term->pending_checks(), 0u) << "a check was never reached";
    }
    kit::kit_exit();
    kit::kit_clear_error();
  }
  // A screen row as the terminal shows it, trailing blanks cut.
  std::string row(int r) {
    kit::refresh();
    std::string text = term->line(r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  kit::ScriptTerminal* term = nullptr;
};
