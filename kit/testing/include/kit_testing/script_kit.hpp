#pragma once
// Test fixture: the kit running on a scripted terminal for the length of a test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "kit_testing/checks.hpp"
#include "kit_testing/script_session.hpp"

namespace kit_testing {

class ScriptKit : public ::testing::Test {
 protected:
  // Starts the kit on a new scripted terminal; call again to start it in another mode.
  void start(bool utf8 = true, bool colours = true);
  void SetUp() override { start(); }
  // Fails the test for a check the code under test never got to; ends the kit.
  void TearDown() override;

  // A screen row as the terminal shows it, after sending what changed: with its trailing
  // blanks (row_text) or without them (row).
  std::string row_text(int r) { return session_->row_text(r); }
  std::string row(int r) { return trim_right(row_text(r)); }

  kit::ScriptTerminal* term = nullptr;

 private:
  std::optional<ScriptSession> session_;
};

}  // namespace kit_testing
