#pragma once
// The types of a form's fields.
namespace kit {

// Field types the kit enables.
enum FieldType : int {
  // Yes/no, one byte: 1 or 0 (any non-zero byte counts as yes). Shown as boolyes_ch or
  // boolno_ch, or as the toggle texts. Space flips it; the yes and no characters set it.
  FT_BOOL = 0,
  FT_TEXT = 2,       // text of length characters, NUL-terminated: length + 1 bytes
  FT_INT16 = 6,      // 16-bit signed integer, 2 bytes on an even offset
  FT_FREETEXT = 10,  // text without a picture: every position takes any character
  FT_MENUITEM = 11,  // an item of a menu; takes no room in a data record
  FT_INT32 = 12,     // 32-bit signed integer, 4 bytes on an even offset
  // One character, one byte, no terminator: 0 when not set (shown as boolno_ch). Space sets
  // boolyes_ch or clears it; the no character clears it; any other character the picture
  // takes is stored as it is.
  FT_CHAR = 13,
  FT_BUTTON = 15,  // push button; takes no room
};

}  // namespace kit
