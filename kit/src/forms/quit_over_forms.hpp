#pragma once
// Ctrl-C quits as the program's own quit does, but never over values typed and not saved:
// while a form that saves holds changes, Ctrl-C reaches the key reader as Esc, so that each
// such form, innermost first, is left with its own question (Save, Leave without saving,
// Back). Back there, or a save that fails, ends the quit and the form goes on; once no form
// with changes is left, the quit itself runs.

namespace kit {

enum class QuitStep {
  None,       // no quit under way: read the next key
  LeaveForm,  // hand Esc to the key reader: a form with changes is still open
  Quit,       // every form with changes has been left: run the quit
};

// Ctrl-C was read: true when forms must be left first, or when it was read by the leave
// question itself (the caller hands on Esc instead).
bool begin_quit_over_forms();
// Before each key is read.
QuitStep next_quit_step();
// The leave question and the save it may start read the user's own keys.
void quit_question_asked();
// The question's outcome: the form is left, or it goes on (which ends the quit).
void quit_question_answered(bool left);

}  // namespace kit
