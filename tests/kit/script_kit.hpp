#pragma once
// Test fixture: the kit running on a ScriptTerminal.
#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.hpp"
#include "kit/terminal.hpp"

namespace kit_test {

class ScriptKit : public ::testing::Test {
 protected:
  // Starts the kit on a new scripted terminal; call again to start it in another mode.
  void start(bool utf8 = true, bool colours = true) {
    kit::kit_exit();
    kit::kit_clear_error();
    auto t = std::make_unique<kit::ScriptTerminal>(utf8, colours);
    term = t.get();
    kit::use_terminal(std::move(t));
    ASSERT_TRUE(kit::kit_init());
  }
  void SetUp() override { start(); }
  void TearDown() override {
    // A check the code under test never got to asserted nothing.
    if (term != nullptr) {
      EXPECT_EQ(term->pending_checks(), 0u) << "a check was never reached";
    }
    kit::kit_exit();
    kit::kit_clear_error();
  }
  // The screen as the terminal shows it, after sending what changed.
  std::string row_text(int row) {
    kit::refresh();
    return term->line(row);
  }

  kit::ScriptTerminal* term = nullptr;
};

}  // namespace kit_test
