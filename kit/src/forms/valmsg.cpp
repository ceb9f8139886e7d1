// Validation messages and the form's error window.
#include <cstdio>
#include <string>

#include "forms/forms_internal.hpp"
#include "kit/kit.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"

namespace kit {

namespace {

// The message table points at this buffer, so rewriting it changes the message without touching
// the table. It is shared by all forms, and longer texts are cut at 80 characters.
char range_text[81];

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

// Index into _kit_valmsg; 0 means no error.
int _val_err = 0;

const char* _kit_valmsg[VALMSG_COUNT] = {
    "",
    "This is a protected field - no edit privileges",
    "No choices available",
    range_text,
    "Not a valid number",
    "",
    "",
    "No list for this field",
};

// Must run before show_val_err for the same field, or the limits of an earlier field are shown.
void set_range_message(const Field& f) {
  if (!f.range) return;
  std::snprintf(range_text, sizeof range_text, "The value must lie between %s and %s",
                trimmed(f.range->low).c_str(), trimmed(f.range->high).c_str());
}

// The error window is made at the first error and kept in the form for later ones. A number
// outside the table leaves the line blank.
void show_val_err(Form& fm) {
  if (!fm.err_wnp) fm.err_wnp = wn_def(SCREEN_ROWS - 1, 0, 1, SCREEN_COLS, LA_ERROR, nullptr);
  if (!fm.err_wnp) return;
  const char* text = (_val_err > 0 && _val_err < VALMSG_COUNT) ? _kit_valmsg[_val_err] : nullptr;
  fm.err_wnp->clear();
  if (text) fm.err_wnp->put_text(0, 0, text);
  fm.err_wnp->up();
  // A refused key beeps only where the form lets refused keys beep.
  const bool refused_key = _val_err == VM_KEY || _val_err == VM_NOLIST;
  if (!(refused_key && (fm.flags & FMO_NOBEEP))) beep();
}

void clear_val_err(Form& fm) {
  _val_err = 0;
  if (wnisup(fm.err_wnp)) fm.err_wnp->down();
}

}  // namespace kit
