#include "forms/edit_buffer.hpp"

#include <algorithm>

#include "forms/picture.hpp"
#include "kit/keys.hpp"

namespace kit {

EditBuffer::EditBuffer(std::string inputs, std::string_view text) : inputs_(std::move(inputs)) {
  set_text(text);
}

void EditBuffer::set_text(std::string_view text) {
  text_ = std::string(text.substr(0, inputs_.size()));
  pos_ = 0;
}

void EditBuffer::set_cursor(int pos) { pos_ = std::clamp(pos, 0, static_cast<int>(text_.size())); }

bool EditBuffer::fits(const std::string& text, int from) const {
  for (int i = from; i < static_cast<int>(text.size()); ++i)
    if (pic_accept(inputs_[i], text[i]) != text[i]) return false;
  return true;
}

EditResult EditBuffer::refuse(Refusal why, char picch) {
  refusal_ = why;
  refused_picchar_ = picch;
  return EditResult::Refused;
}

EditResult EditBuffer::type_char(char ch, bool insert_mode) {
  // A one-character text takes each key in place of its character, wherever the cursor.
  if (width() == 1) {
    const char stored = pic_accept(inputs_[0], ch);
    if (!stored) return refuse(Refusal::Picture, inputs_[0]);
    text_.assign(1, stored);
    pos_ = 1;
    return EditResult::Changed;
  }
  if (pos_ >= width()) return refuse(Refusal::Full);
  const char stored = pic_accept(inputs_[pos_], ch);
  if (!stored) return refuse(Refusal::Picture, inputs_[pos_]);
  std::string next = text_;
  if (insert_mode && pos_ < static_cast<int>(next.size())) {
    // A full text makes room only by losing a trailing blank, never a character typed.
    if (static_cast<int>(next.size()) >= width()) {
      if (next.back() != ' ') return refuse(Refusal::Full);
      next.pop_back();
    }
    next.insert(next.begin() + pos_, stored);
    if (!fits(next, pos_ + 1)) return refuse(Refusal::NoRoom);
  } else if (pos_ < static_cast<int>(next.size())) {
    next[pos_] = stored;
  } else {
    next += stored;
  }
  text_ = std::move(next);
  ++pos_;
  return EditResult::Changed;
}

bool EditBuffer::erase_at(int at) {
  if (at >= static_cast<int>(text_.size())) return false;
  std::string next = text_;
  next.erase(next.begin() + at);
  if (!fits(next, at)) {
    // The characters behind would land on positions that refuse them: blank this one
    // instead when its position takes a blank.
    if (pic_accept(inputs_[at], ' ') != ' ') return false;
    next = text_;
    next[at] = ' ';
  }
  text_ = std::move(next);
  return true;
}

EditResult EditBuffer::key(int key, bool insert_mode) {
  refusal_ = Refusal::None;
  refused_picchar_ = 0;
  const int len = static_cast<int>(text_.size());
  switch (key) {
    case K_LEFT:
      if (pos_ == 0) return EditResult::Refused;
      --pos_;
      return EditResult::Changed;
    case K_RIGHT:
      if (pos_ >= len) return EditResult::Refused;
      ++pos_;
      return EditResult::Changed;
    case K_HOME: pos_ = 0; return EditResult::Changed;
    case K_END: {
      // After the last character that is not a blank; from there, past the trailing blanks.
      const std::size_t nonblank = text_.find_last_not_of(' ');
      const int last = nonblank == std::string::npos ? 0 : static_cast<int>(nonblank) + 1;
      pos_ = pos_ == last ? len : last;
      return EditResult::Changed;
    }
    case K_BACKSPACE:
    case 127:
      if (pos_ == 0) return EditResult::Refused;
      if (!erase_at(pos_ - 1)) return EditResult::Refused;
      --pos_;
      return EditResult::Changed;
    case K_DELETE: return erase_at(pos_) ? EditResult::Changed : EditResult::Refused;
    default:
      if (key >= 32 && key < 127) return type_char(static_cast<char>(key), insert_mode);
      if (is_char_key(key)) return refuse(Refusal::NotAscii);
      return EditResult::NotMine;
  }
}

}  // namespace kit
