#pragma once
// What the last row says when a field refuses a key or a value, built from the field's own
// description: its label or prompt, its picture and its width.
#include <string>

#include "forms/edit_buffer.hpp"

namespace kit {

struct Field;

// "The SSN" or, for a field with neither label nor prompt, "This field".
std::string the_field(const Field& f);
// "4 digits" (every position takes digits only) or "42 characters".
std::string field_width_text(const Field& f);

// Refuses the key with the reason as the validation message VM_KEY (shown with a beep when
// the form next waits for a key).
void refuse_key(const Field& f, Refusal why, char picch, int key);
// A character key that a yes/no field does not take.
void refuse_toggle_key(const Field& f, char yes, char no);
// A character key that a multi-choice toggle (or, `spin`, a spin field) does not take.
void refuse_stepped_key(const Field& f, bool spin);
// The form's save button pressed while a field that must be keyed is blank.
void refuse_blank_on_save(const Field& f, const Field& button);
// A character key on a push button: how to press it and how to move on.
void refuse_key_on_button(const Field& f);

}  // namespace kit
