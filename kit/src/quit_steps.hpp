#pragma once
// What the key reader asks the forms when Ctrl-C is read and before each key while a quit is
// under way (forms/quit_over_forms.cpp answers: the forms know whether one holds values not
// saved). Until the forms have said how, Ctrl-C quits at once.

namespace kit {

enum class QuitStep {
  None,       // no quit under way: read the next key
  LeaveForm,  // hand Esc to the key reader: a form with changes is still open
  Quit,       // every form with changes has been left: run the quit
};

struct QuitOverForms {
  bool (*begin)() = nullptr;     // Ctrl-C read: true when Esc goes on instead
  QuitStep (*next)() = nullptr;  // before each key
};

void set_quit_over_forms(QuitOverForms steps);

}  // namespace kit
