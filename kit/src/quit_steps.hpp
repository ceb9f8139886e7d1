#pragma once
// What the key reader asks the forms when Ctrl-C is read and before each key while a quit is
// under way (forms/quit_over_forms.cpp answers: the forms know whether one holds values not
// saved). Until the forms have said how, Ctrl-C quits at once.

namespace kit {

enum class QuitStep {
  None,       // no quit under way: read the next key (when Ctrl-C is read: quit at once)
  LeaveForm,  // hand Esc to the key reader: a form with changes is still open
  KeepForm,   // hand F10 to it: a form run from within one that saves keeps what it holds
  Quit,       // every form with changes has been left: run the quit
};

struct QuitOverForms {
  QuitStep (*begin)() = nullptr;  // Ctrl-C read
  QuitStep (*next)() = nullptr;   // before each key
};

void set_quit_over_forms(QuitOverForms steps);

}  // namespace kit
