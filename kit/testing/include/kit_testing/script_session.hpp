#pragma once
// The kit started on a scripted terminal: keys in from a script, the screen out as text.
#include <memory>
#include <string>

#include "kit/session.hpp"
#include "kit/terminal.hpp"

namespace kit_testing {

// Where the kit reads its keys, for the message of a script that ran out: "in form NAME" for
// the innermost form running, or "outside any form". The terminals made here name it.
std::string reader_place();

// Hands a new scripted terminal to the kit's next start (for code that starts the kit
// itself, as a whole program does) and returns it; the kit owns it.
kit::ScriptTerminal* next_script_terminal(bool utf8 = true, bool colours = true);

class ScriptSession {
 public:
  explicit ScriptSession(bool utf8 = true, bool colours = true);

  bool started() const { return session_.started(); }
  kit::ScriptTerminal& term() const { return *term_; }
  // A screen row as the terminal shows it, after sending what changed; trailing blanks kept.
  std::string row_text(int row) const;
  // The kit ends now rather than when the session goes.
  void end() { session_.end(); }

 private:
  explicit ScriptSession(std::unique_ptr<kit::ScriptTerminal> terminal);

  kit::ScriptTerminal* term_;
  kit::Session session_;
};

// A text without its trailing blanks.
std::string trim_right(const std::string& text);

}  // namespace kit_testing
