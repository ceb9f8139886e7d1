/*
 * Builds scripted terminals that can name the form reading from them, and hands them to the kit
 * either through a session or for its next start.
 */
#include "kit_testing/script_session.hpp"

#include <utility>

#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/kit.hpp"

namespace kit_testing {

namespace {

std::unique_ptr<kit::ScriptTerminal> placed_terminal(bool utf8, bool colours) {
  auto terminal = std::make_unique<kit::ScriptTerminal>(utf8, colours);
  terminal->set_place(reader_place);
  return terminal;
}

}  // namespace

std::string reader_place() {
  const kit::Form* form = kit::innermost_running_form();
  if (form == nullptr) return "outside any form";
  return form->name.empty() ? "in a form without a name" : "in form " + form->name;
}

kit::ScriptTerminal* next_script_terminal(bool utf8, bool colours) {
  auto terminal = placed_terminal(utf8, colours);
  // The plain pointer is taken before the move, which leaves the unique_ptr empty.
  kit::ScriptTerminal* raw = terminal.get();
  kit::use_terminal(std::move(terminal));
  return raw;
}

ScriptSession::ScriptSession(bool utf8, bool colours)
    : ScriptSession(placed_terminal(utf8, colours)) {}

// term_ is declared before session_, so it is set while the terminal is still held here.
ScriptSession::ScriptSession(std::unique_ptr<kit::ScriptTerminal> terminal)
    : term_(terminal.get()), session_(std::move(terminal)) {}

std::string ScriptSession::row_text(int row) const {
  kit::refresh();
  return term_->line(row);
}

std::string trim_right(const std::string& text) {
  // For a text of blanks only, the search gives npos, and adding 1 wraps it to 0, so the result is
  // empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace kit_testing
