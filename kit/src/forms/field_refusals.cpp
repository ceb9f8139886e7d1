/*
 * Turns a refused key into a sentence that names the field and what it takes. Each refusal builds
 * its text and hands it to say, which copies it into one static buffer, points the VM_KEY message
 * at it and sets _val_err. A later refusal therefore replaces the earlier text. Nothing is
 * returned: the caller reports the refusal itself.
 */
#include "forms/field_refusals.hpp"

#include <cstdio>

#include "forms/field_value.hpp"
#include "forms/picture.hpp"
#include "kit/field.hpp"
#include "kit/screen.hpp"
#include "kit/terminal.hpp"
#include "kit/valmsg.hpp"

namespace kit {

namespace {

// Static because _kit_valmsg keeps only a pointer to it. A UTF-8 character takes up to four bytes,
// hence four per column; snprintf cuts longer text.
char key_text[SCREEN_COLS * 4 + 1];
std::string g_ascii_only_reason = "the field holds ASCII characters only";

void say(const std::string& text) {
  std::snprintf(key_text, sizeof key_text, "%s", text.c_str());
  _kit_valmsg[VM_KEY] = key_text;
  _val_err = VM_KEY;
}

std::string what_picture_takes(char picch) {
  switch (picch) {
    case PIC_DIGIT: return "digits only";
    case PIC_DIGITBLANK: return "digits and blanks only";
    case PIC_NUMERIC: return "digits, a sign, a point and blanks only";
    case PIC_LETTER:
    case PIC_UPLETTER: return "letters and blanks only";
    case PIC_ALNUM: return "letters, digits and blanks only";
    case PIC_NONBLANK: return "no blanks";
    default: return "printable characters only";
  }
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

void set_ascii_only_reason(const std::string& reason) { g_ascii_only_reason = reason; }

std::string the_field(const Field& f) {
  const std::string label = field_label(f);
  return label.empty() ? "This field" : "The " + label;
}

std::string field_width_text(const Field& f) {
  const std::string inputs = field_inputs(f);
  // One position that takes something else is enough to make the noun "character": six digit
  // positions give "6 digits", a mixed field of six "6 characters".
  const bool digits = !inputs.empty() && inputs.find_first_not_of(PIC_DIGIT) == std::string::npos;
  const std::string noun = digits ? "digit" : "character";
  return std::to_string(f.length) + " " + noun + (f.length == 1 ? "" : "s");
}

void refuse_key(const Field& f, Refusal why, char picch, int key) {
  switch (why) {
    case Refusal::NotAscii:
      say(utf8_encode(static_cast<char32_t>(key)) + " cannot be stored: " + g_ascii_only_reason);
      return;
    case Refusal::Full: say(the_field(f) + " takes " + field_width_text(f)); return;
    case Refusal::Picture: say(the_field(f) + " takes " + what_picture_takes(picch)); return;
    case Refusal::NoRoom:
      say(the_field(f) + " has no room to insert here: Insert switches to typing over");
      return;
    // A moving or erasing key stopped at an end of the text has no reason to give; the message and
    // _val_err stay as they were.
    case Refusal::None: return;
  }
}

void refuse_toggle_key(const Field& f, char yes, char no) {
  say(the_field(f) + ": " + yes + " or " + no + ", Space switches it");
}

void refuse_stepped_key(const Field& f, bool spin) {
  say(the_field(f) + (spin ? ": + and - step through its values" : ": Space shows its next value"));
}

void refuse_blank_on_save(const Field& f, const Field& button) {
  // A button's picture is its caption, trimmed because it may begin with a blank.
  say(the_field(f) + " is blank: key it before " + trimmed(button.picture));
}

void refuse_key_on_button(const Field& f) {
  say(trimmed(f.picture) + ": Enter presses it, Tab moves on");
}

}  // namespace kit
