#pragma once
// The steps of the form loop that the loop's sources share.
#include "forms/forms_internal.hpp"

namespace kit {

std::int16_t call_hook(Hook& h, Form& fm);

bool item_enterable(const FormItem& item);
// Enters item `idx` (its begin functions run); a region is entered at its remembered row,
// at its last member when `from_back`.
void enter_item(Form& fm, int idx, bool from_back);
// Leaves the current item. With `copy`, the edited value is checked and copied into the
// record and the validation function runs; false (the cursor stays) when either refuses.
// The end functions run in every case that leaves.
bool leave_item(Form& fm, bool copy);
// Moves to item `idx`: leaves the current one, then, unless a navigation request is pending,
// enters the other.
void move_to(Form& fm, int idx, bool from_back);
// The next (dir 1) or previous (dir -1) item the cursor can enter, or -1.
int step_item(const Form& fm, int from, int dir);

// Leaves the form as by Esc. With `ask`, a form that saves and has changes asks first
// (may_leave) and may go on.
void do_quit(Form& fm, bool ask = true);
void do_exit(Form& fm);
void press_button(Form& fm, Field& f);
void handle_pending(Form& fm);

// Region moves: to data row `row`, member `member` (leaving and entering the member fields),
// with `top` as the first row shown (-1: as little scrolling as keeps the cursor shown). A
// member whose value is refused keeps the cursor and the view as they were.
void region_move(Form& fm, Region& r, int row, int member, int top = -1);

// Whether the edit holds a value that its storage does not.
bool edit_differs(Form& fm, FieldEdit& e);
// Keeps the record's values as the ones the form is compared with (at the run's start and
// after a save).
void remember_values(Form& fm);
// Whether the form's own values differ from those remembered; with `with_edit`, the value
// of the field being edited counts as copied.
bool values_changed(Form& fm, bool with_edit);
// A form with FMO_SAVES and a push button to save with.
bool saves(const Form& fm);
// When `button` is the form's save button and a field that must not be blank (FLD_REQUIRED)
// is blank: says so, takes the cursor there and is true (the button is not pressed).
bool save_refused_for_blank(Form& fm, const Field& button);
// Moves to the form's save button (the edit is copied on leaving it) and presses it.
void press_save(Form& fm);
// Asks the leave question when the form saves and has changes: true when the form is to be
// left (without saving, or saved); otherwise it goes on (back, or a save that failed).
bool may_leave(Form& fm);

// The forms whose loop is running, innermost last.
std::vector<Form*>& running_forms();

}  // namespace kit
