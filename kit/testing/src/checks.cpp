/*
 * Turns the state of a scripted terminal into GoogleTest failures and runs the fixture's start and
 * end around each test.
 */
#include "kit_testing/checks.hpp"

#include <gtest/gtest.h>

#include "kit/kit.hpp"
#include "kit_testing/script_kit.hpp"

namespace kit_testing {

void expect_script_read_whole(const kit::ScriptTerminal& term, const std::string& who) {
  EXPECT_EQ(term.pending_keys(), 0u) << who << " ended before its last key";
  if (!term.ran_out().empty())
    ADD_FAILURE() << who << " read past its last key: " << term.ran_out();
}

int run_capturing_stderr(const std::function<int()>& run, std::string& errors) {
  testing::internal::CaptureStderr();
  try {
    const int status = run();
    errors = testing::internal::GetCapturedStderr();
    return status;
  } catch (const kit::ScriptRanOut&) {
    // Fetching the text also ends the capture, so it has to happen before the exception goes on.
    errors = testing::internal::GetCapturedStderr();
    throw;
  }
}

void expect_checks_reached(const kit::ScriptTerminal& term) {
  EXPECT_EQ(term.pending_checks(), 0u) << "a check was never reached";
}

bool screen_shows(const kit::ScriptTerminal& term, const std::string& text) {
  return term.text().find(text) != std::string::npos;
}

void expect_shown_then(kit::ScriptTerminal& term, const std::string& text) {
  // The check runs later, when the script reaches it, so it holds its own copy of the text but
  // refers to the terminal, which has to outlive it.
  term.push_check([&term, text] {
    EXPECT_TRUE(screen_shows(term, text)) << "not on screen: " << text << "\n" << term.text();
  });
}

void ScriptKit::start(bool utf8, bool colours) {
  // The old session ends before the new one starts, and the error is cleared between them so that
  // none carries over.
  session_.reset();
  kit::kit_clear_error();
  session_.emplace(utf8, colours);
  term = &session_->term();
  ASSERT_TRUE(session_->started());
}

void ScriptKit::TearDown() {
  // The terminal was handed to the session, so its checks are counted before the session goes.
  if (term != nullptr) expect_checks_reached(*term);
  session_.reset();
  kit::kit_clear_error();
}

}  // namespace kit_testing
