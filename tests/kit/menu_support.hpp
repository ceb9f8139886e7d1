#pragma once
// A menu built in code for the menu tests: a bar of three items on screen row 0,
//   "File"  (F) -> pull-down: "New" (N), "Open" (O), "Quit" (Q, returns -2)
//   "Edit"  (E) -> pull-down: "Copy" (C), "Paste" (s), "Wrap" (W, check mark),
//                              "Form" (F, runs a form), "More" (M) -> "Deep" (D), "Other" (O)
//   "Tools" (T)    a callback on the bar itself
// run on a scripted terminal. Every callback logs its label and returns what `result` holds
// for it (0 unless a test sets it).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/menu.hpp"
#include "kit/terminal.hpp"
#include "kit_testing/script_kit.hpp"

namespace kit::menutest {

// What the callbacks ran, in order, and the results they give.
extern std::vector<std::string> ran;
extern std::map<std::string, std::int16_t> result;

class MenuFixture : public kit_testing::ScriptKit {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Keys that leave the menu from any state: Esc until the bar, then File, Quit.
  void push_leave();
  // Runs the menu from its first item with the script given so far, then the way out.
  std::int16_t run(int start_item = 0);
  // Which levels were on screen at this point of the script, outermost first:
  // "bar", "file", "edit", "more".
  void expect_open(std::vector<std::string> levels, const char* where);
  std::vector<std::string> open_levels() const;

  Form* bar = nullptr;
  Form* file = nullptr;
  Form* edit = nullptr;
  Form* more = nullptr;
  Form* form = nullptr;   // the data form of Edit/Form
  Form* form2 = nullptr;  // the form chained after it
  Field* wrap = nullptr;
  Field* form_item = nullptr;
  std::vector<std::string> log_at_check;
};

}  // namespace kit::menutest
