// Editing the value of the field the cursor is in, by field type.
#include <cctype>
#include <string>
#include <vector>

#include "forms/field_refusals.hpp"
#include "forms/field_value.hpp"
#include "forms/forms_internal.hpp"
#include "forms/picture.hpp"
#include "kit/keys.hpp"
#include "kit/valmsg.hpp"
#include "memfile/choice.hpp"

namespace kit {

namespace {

// The range test comes before the cast, which keeps only the low byte: key 0x159 would otherwise
// match 'Y'. A ch of 0 means that no letter is set and matches nothing.
bool same_letter(int key, char ch) {
  return key < 128 && ch != 0 &&
         std::toupper(static_cast<unsigned char>(key)) ==
             std::toupper(static_cast<unsigned char>(ch));
}

char yes_char(const Field& f) { return f.boolyes_ch ? f.boolyes_ch : 'Y'; }

// The next (step 1) or previous (step -1) value of a multi-choice toggle or spin field.
bool mtog_step(Form& fm, FieldEdit& e, int step) {
  const std::vector<std::string> values = choice_values(fm.clist_mfp, e.f->mtog->section);
  if (values.empty()) {
    _val_err = VM_NOCHOICES;
    return false;
  }
  // Both sides are cut to the field's width before they are compared, so a choice that says more
  // after its value is still found.
  const int width = e.f->length;
  const std::string now = e.buf.text();
  int at = -1;
  for (int i = 0; i < static_cast<int>(values.size()); ++i)
    if (fit_choice(values[i], width) == fit_choice(now, width)) at = i;
  const int n = static_cast<int>(values.size());
  // A value not in the list steps to the first choice, or to the last when going back. The second
  // modulo is for negative remainders: with 3 choices, from 0 back, -1 % 3 is -1, plus 3 is 2.
  const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
  e.buf.set_text(fit_choice(values[next], width));
  return true;
}

// Keys that can change a value. Cursor keys are left out, so edit_key still moves the cursor in a
// protected text field.
bool is_edit_key(int key) {
  return (key >= 32 && key < 127) || key == K_BACKSPACE || key == 127 || key == K_DELETE;
}

// A character key that a yes/no field does not take.
EditKey refused_by_toggle(const Field& f, int key) {
  // An erasing key that is_char_key does not count as a character is refused without a message.
  if (!is_char_key(key)) return is_edit_key(key) ? EditKey::Refused : EditKey::NotMine;
  if (key >= 128) {
    refuse_key(f, Refusal::NotAscii, 0, key);
  } else {
    const char yes = yes_char(f), no = f.boolno_ch ? f.boolno_ch : 'N';
    refuse_toggle_key(f, yes, no);
  }
  return EditKey::Refused;
}

}  // namespace

// Starts an edit from the stored value: one-byte types go to e.byte, the others to e.buf, and
// edit_text reads back from the same place. Clearing touched lets FMO_CLRFIRST act again on the
// next first key.
void edit_load(Form& fm, FieldEdit& e) {
  std::size_t size = 0;
  const unsigned char* store = field_storage(fm, *e.f, e.row, &size);
  if (e.f->type == FT_BOOL || e.f->type == FT_CHAR) {
    e.byte = store[0];
  } else {
    e.buf = EditBuffer(field_inputs(*e.f), storage_to_text(*e.f, store, size));
  }
  e.typed = false;
  e.touched = false;
}

std::string edit_text(const FieldEdit& e) {
  // The string has one character even when the byte is 0, so its length does not tell whether the
  // field is set.
  if (e.f->type == FT_BOOL || e.f->type == FT_CHAR)
    return std::string(1, static_cast<char>(e.byte));
  return e.buf.text();
}

int edit_cursor_col(const FieldEdit& e) {
  const Field& f = *e.f;
  // A push button: on its selection character (a label often starts with a blank).
  if (!f.is_data())
    return f.selch_pos != NO_SELCH && f.selch_pos < f.picture.size() ? f.selch_pos : 0;
  if (f.type == FT_BOOL || f.type == FT_CHAR) return 0;
  // The input position's column: literals of the picture are passed over.
  const int pos = std::min(e.buf.cursor(), std::max(e.buf.width() - 1, 0));
  if (f.type == FT_FREETEXT) return pos;
  // With two input positions, a slash and two more, position 2 gives column 3.
  int inputs = 0;
  for (int col = 0; col < static_cast<int>(f.picture.size()); ++col) {
    if (!is_picchar(f.picture[col])) continue;
    if (inputs == pos) return col;
    ++inputs;
  }
  // Positions beyond the picture follow it directly: with a picture of 2 inputs, position 4 is at
  // 2 + (4 - 2) = 4.
  return static_cast<int>(f.picture.size()) + (pos - inputs);
}

// The reverse of edit_cursor_col. A column on a literal goes to the input position behind it, and
// set_cursor holds the result to the text's length.
void edit_cursor_to_col(FieldEdit& e, int col) {
  const Field& f = *e.f;
  if (!f.is_data() || f.type == FT_BOOL || f.type == FT_CHAR) return;
  int pos = col;
  if (f.type != FT_FREETEXT) {
    pos = 0;
    for (int c = 0; c < col && c < static_cast<int>(f.picture.size()); ++c)
      if (is_picchar(f.picture[c])) ++pos;
    if (col > static_cast<int>(f.picture.size())) pos += col - static_cast<int>(f.picture.size());
  }
  e.buf.set_cursor(pos);
}

// Works on the copy in e and writes nothing to the record. Protection is tested before the
// branches by type, so none of them has to repeat it.
EditKey edit_key(Form& fm, FieldEdit& e, int key) {
  Field& f = *e.f;
  if (!f.is_data()) return EditKey::NotMine;
  if ((f.is_protected() || (fm.flags & FMO_READONLY)) && is_edit_key(key))
    return EditKey::Protected;

  if (f.type == FT_BOOL) {
    if (key == K_SPACE) e.byte = e.byte ? 0 : 1;
    else if (same_letter(key, yes_char(f))) e.byte = 1;
    else if (same_letter(key, f.boolno_ch)) e.byte = 0;
    else return refused_by_toggle(f, key);
    e.typed = true;
    return EditKey::Done;
  }
  if (f.type == FT_CHAR) {
    if (key == K_SPACE) {
      // Any value that is set is cleared first: 'X' becomes 0, and the next Space puts in the yes
      // character.
      e.byte = e.byte ? 0 : static_cast<unsigned char>(yes_char(f));
    } else if (key == K_BACKSPACE || key == 127 || key == K_DELETE ||
               same_letter(key, f.boolno_ch)) {
      // The no letter clears the byte before the picture is asked, so it is never stored as a
      // character.
      e.byte = 0;
    } else if (key > 32 && key < 127) {
      const std::string inputs = field_inputs(f);
      const char picch = inputs.empty() ? PIC_ANY : inputs[0];
      const char stored = pic_accept(picch, static_cast<char>(key));
      if (!stored) {
        refuse_key(f, Refusal::Picture, picch, key);
        return EditKey::Refused;
      }
      e.byte = static_cast<unsigned char>(stored);
    } else if (is_char_key(key)) {
      refuse_key(f, Refusal::NotAscii, 0, key);
      return EditKey::Refused;
    } else {
      return EditKey::NotMine;
    }
    e.typed = true;
    return EditKey::Done;
  }
  // These two kinds take only whole values from the list; another kind falls through to ordinary
  // text editing.
  if (f.mtog && (f.mtog->kind == 0 || f.mtog->kind == 1)) {
    const bool spin = f.mtog->kind == 1;
    int step = 0;
    if (key == K_SPACE || (spin && (key == f.mtog->spin_up || key == '+'))) step = 1;
    else if (spin && (key == f.mtog->spin_down || key == '-')) step = -1;
    if (step != 0) {
      if (!mtog_step(fm, e, step)) return EditKey::Refused;
      e.typed = true;
      return EditKey::Done;
    }
    if (!is_char_key(key)) return is_edit_key(key) ? EditKey::Refused : EditKey::NotMine;
    refuse_stepped_key(f, spin);
    return EditKey::Refused;
  }

  // The first key typed clears the field, unless the cursor was moved in it first; a key
  // that the picture refuses leaves the text as it was.
  if ((fm.flags & FMO_CLRFIRST) && !e.touched && is_char_key(key)) {
    const EditBuffer kept = e.buf;
    e.buf.set_text("");
    if (e.buf.key(key, fm.run->insert_mode) == EditResult::Changed) {
      e.touched = true;
      e.typed = true;
      return EditKey::Done;
    }
    // The reason must be read before the buffer is restored, since the kept copy carries its own
    // older refusal.
    refuse_key(f, e.buf.refusal(), e.buf.refused_picchar(), key);
    e.buf = kept;
    return EditKey::Refused;
  }
  switch (e.buf.key(key, fm.run->insert_mode)) {
    case EditResult::Changed:
      // Moving the cursor sets touched but not typed: the next character then edits the text
      // instead of clearing it, and the value does not count as keyed.
      e.touched = true;
      if (is_edit_key(key)) e.typed = true;
      return EditKey::Done;
    case EditResult::Refused:
      refuse_key(f, e.buf.refusal(), e.buf.refused_picchar(), key);
      return EditKey::Refused;
    case EditResult::NotMine: return EditKey::NotMine;
  }
  return EditKey::NotMine;
}

}  // namespace kit
