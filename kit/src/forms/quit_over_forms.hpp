#pragma once
// Ctrl-C quits as the program's own quit does, but never over values typed and not saved:
// while a form that saves, or one run from within it, holds changes, Ctrl-C reaches the key
// reader as Esc, so that each such form, innermost first, is left with its own question
// (Save, Leave without saving, Back); a form run from within it (the weather form) is left
// by F10, keeping what it holds for that question. Back there, or a save that fails, ends
// the quit and the form goes on; once no form with changes is left, the quit itself runs.

#include "quit_steps.hpp"

namespace kit {

// Gives the key reader the two steps below (set_leave_question does: the forms are left
// through the question it sets).
void use_quit_over_forms();

// Ctrl-C was read: the key to hand on instead when forms must be left first, or when it was
// read by the leave question itself (Esc: Back); None: quit at once.
QuitStep begin_quit_over_forms();
// Before each key is read.
QuitStep next_quit_step();
// The leave question and the save it may start read the user's own keys.
void quit_question_asked();
// The question's outcome: the form is left, or it goes on (which ends the quit).
void quit_question_answered(bool left);

}  // namespace kit
