#include "kit_testing/script_session.hpp"

#include <utility>

#include "kit/kit.hpp"

namespace kit_testing {

kit::ScriptTerminal* next_script_terminal(bool utf8, bool colours) {
  auto terminal = std::make_unique<kit::ScriptTerminal>(utf8, colours);
  kit::ScriptTerminal* raw = terminal.get();
  kit::use_terminal(std::move(terminal));
  return raw;
}

ScriptSession::ScriptSession(bool utf8, bool colours)
    : ScriptSession(std::make_unique<kit::ScriptTerminal>(utf8, colours)) {}

ScriptSession::ScriptSession(std::unique_ptr<kit::ScriptTerminal> terminal)
    : term_(terminal.get()), session_(std::move(terminal)) {}

std::string ScriptSession::row_text(int row) const {
  kit::refresh();
  return term_->line(row);
}

std::string trim_right(const std::string& text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace kit_testing
