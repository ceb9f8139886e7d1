#pragma once
// Checks on a scripted terminal that the suites share.
#include <functional>
#include <string>

#include "kit/terminal.hpp"

namespace kit_testing {

// Every key of the script was read, and nothing past its end. `who` names the reader in
// the failure ("the program", "the form").
void expect_script_read_whole(const kit::ScriptTerminal& term, const std::string& who);
// Runs `run` with standard error captured into `errors`. A ScriptRanOut it throws is passed
// on once the capture has ended, so that its message reaches the test's output.
int run_capturing_stderr(const std::function<int()>& run, std::string& errors);
// Every check pushed into the script was reached.
void expect_checks_reached(const kit::ScriptTerminal& term);

// The whole screen shows `text` somewhere.
bool screen_shows(const kit::ScriptTerminal& term, const std::string& text);
// Pushes a check into the script: when the reader gets there, the screen shows `text`.
void expect_shown_then(kit::ScriptTerminal& term, const std::string& text);

}  // namespace kit_testing
