#pragma once
// What the form sources share among themselves.
#include <string>

#include "forms/form_run_state.hpp"
#include "kit/form.hpp"

namespace kit {

// Sets the kit's error and raises the error report; always false, for `return raise_error(..)`.
bool raise_error(int number, const char* name);

// Loads the edit from the field's storage.
void edit_load(Form& fm, FieldEdit& e);
// The edited value as the storage takes it (a text, a number in decimal, one byte).
std::string edit_text(const FieldEdit& e);

enum class EditKey { Done, Refused, Protected, NotMine };
// An editing key on the field being edited.
EditKey edit_key(Form& fm, FieldEdit& e, int key);

// The text a field shows: from the edit when it is being edited, else from its storage.
std::string field_display(Form& fm, Field& f, int row);
// The column, within the field, of the edit's cursor.
int edit_cursor_col(const FieldEdit& e);
// Puts the edit's cursor on the input position shown at column `col` of the field.
void edit_cursor_to_col(FieldEdit& e, int col);

// Region geometry: screen lines per data row, and the inside's top-left in window coordinates.
int region_row_height(const Region& r);
int region_top(const Region& r);
int region_left(const Region& r);
// Keeps the cursor row of a region inside the rows shown.
void region_follow_cursor(Region& r);

// Draws the form into its window (only changed cells reach the terminal). `full` draws the
// background (texts, lines, boxes, prompts) too; otherwise only the items, which cover
// their cells whole, are drawn again.
void draw_form(Form& fm, bool full);

// The validation message window: shown when _val_err is set, taken down by the next key.
void show_val_err(Form& fm);
void clear_val_err(Form& fm);
void set_range_message(const Field& f);

}  // namespace kit
