#pragma once
// Validation messages: the pending message number and the table of texts.
// When a form's loop next waits for a key with no navigation pending and _val_err is not 0,
// the text _kit_valmsg[_val_err] is shown in the form's error window with a beep; the next
// key sets _val_err back to 0 and takes the window down.

#include <string>

namespace kit {

constexpr int VALMSG_COUNT = 21;

enum ValMsg : int {
  VM_NONE = 0,
  VM_PROTECTED = 1,  // "This is a protected field - no edit privileges"
  VM_NOCHOICES = 2,  // "No choices available"
  VM_RANGE = 3,      // the range message of the field just refused
  VM_NUMBER = 4,     // "Not a valid number"
  VM_CHECK = 5,      // why the value of the field just refused is not taken (field_checks)
  VM_KEY = 6,        // why the key just typed is not taken ("The SSN takes digits only")
  VM_NOLIST = 7,     // "No list for this field"
  VM_PROGRAM = 20,   // the program's own message; the program points the slot at its text
};

extern int _val_err;
// What the message for a character beyond ASCII says after "É cannot be stored: " (the
// kit's own: "the field holds ASCII characters only").
void set_ascii_only_reason(const std::string& reason);

extern const char* _kit_valmsg[VALMSG_COUNT];

}  // namespace kit
