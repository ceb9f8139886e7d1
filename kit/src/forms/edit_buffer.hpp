#pragma once
// The text a field holds while the cursor is in it, and the editing keys on it.
//
// The buffer holds exactly what was typed, trailing blanks included, up to the field's
// width; every position checks the typed character against its picture character. End goes
// after the last character that is not a blank (pressed there, past the trailing blanks), and
// an insertion into a full text pushes out a trailing blank, never another character. A text
// of one character takes each character typed in place of the one it holds.
#include <string>
#include <string_view>

namespace kit {

enum class EditResult {
  Changed,  // the key changed the text or moved the cursor
  Refused,  // the key is an editing key but not allowed here: beep
  NotMine,  // not an editing key
};

// Why the last character key was refused.
enum class Refusal {
  None,
  NotAscii,  // a character beyond ASCII: a position holds one byte of ASCII
  Full,      // past the last position, or an insertion into a text without a trailing blank
  Picture,   // the position's picture character does not take it (refused_picchar())
  NoRoom,    // an insertion would push a character onto a position that refuses it
};

class EditBuffer {
 public:
  // `inputs`: the picture character of each position, one per character the field holds.
  explicit EditBuffer(std::string inputs, std::string_view text = {});

  EditResult key(int key, bool insert_mode);
  void set_text(std::string_view text);  // cut to the width; cursor to the start
  void set_cursor(int pos);              // held to 0..the text's length
  const std::string& text() const { return text_; }
  int cursor() const { return pos_; }  // 0..width; width means past the last position
  int width() const { return static_cast<int>(inputs_.size()); }
  bool full() const { return pos_ >= width(); }
  // Why the last key that returned Refused was refused; None for a key that moves or
  // erases (the cursor at an end). Set by every key.
  Refusal refusal() const { return refusal_; }
  char refused_picchar() const { return refused_picchar_; }

 private:
  EditResult type_char(char ch, bool insert_mode);
  EditResult refuse(Refusal why, char picch = 0);
  bool erase_at(int at);
  // Whether every character from `from` on stands on a position that accepts it.
  bool fits(const std::string& text, int from) const;

  std::string inputs_;
  std::string text_;
  int pos_ = 0;
  Refusal refusal_ = Refusal::None;
  char refused_picchar_ = 0;
};

}  // namespace kit
