/*
 * Derives a field's properties from its type, picture and prompt: whether the type is enabled, its
 * bytes and alignment in the record, its columns on screen and its name for messages. bind_record
 * adds up the sizes and alignments in item order, so a change to either moves the offsets of the
 * fields behind.
 */
#include "kit/field.hpp"

#include <algorithm>
#include <cctype>

#include "forms/picture.hpp"

namespace kit {

bool field_type_enabled(int fld_type) {
  switch (fld_type) {
    case FT_BOOL:
    case FT_TEXT:
    case FT_INT16:
    case FT_FREETEXT:
    case FT_MENUITEM:
    case FT_INT32:
    case FT_CHAR:
    case FT_BUTTON: return true;
    default: return false;
  }
}

std::size_t type_storage(int fld_type, int length) {
  switch (fld_type) {
    case FT_BOOL:
    case FT_CHAR: return 1;
    case FT_INT16: return 2;
    case FT_INT32: return 4;
    case FT_TEXT:
    // One byte more than the length: length 10 takes 11, and a negative length still takes 1.
    case FT_FREETEXT: return static_cast<std::size_t>(std::max(length, 0)) + 1;
    default: return 0;  // push buttons and menu items take no room
  }
}

std::size_t type_alignment(int fld_type) {
  // Four-byte integers align to 2 as well: after 5 bytes one goes at offset 6, not 8.
  return (fld_type == FT_INT16 || fld_type == FT_INT32) ? 2 : 1;
}

int Field::display_width() const {
  if (type == FT_BOOL && toggle)
    return static_cast<int>(std::max(toggle->yes.size(), toggle->no.size()));
  if (type == FT_BOOL || type == FT_CHAR) return 1;
  if (type == FT_BUTTON || type == FT_MENUITEM) return static_cast<int>(picture.size());
  if (type == FT_FREETEXT) return length;
  // A picture's literals are shown too; input positions past the picture's end are shown
  // after it.
  const int inputs = static_cast<int>(pic_inputs(picture).size());
  // A picture of 8 characters with 6 inputs and a length of 8 shows 8 + 2 = 10 columns.
  return static_cast<int>(picture.size()) + std::max(0, length - inputs);
}

std::string field_label(const Field& f) {
  if (!f.label.empty()) return f.label;
  std::string text = f.prompt;
  const auto trim = [&text] {
    const auto b = text.find_first_not_of(' ');
    text = b == std::string::npos ? std::string()
                                  : text.substr(b, text.find_last_not_of(' ') - b + 1);
  };
  trim();
  if (!text.empty() && text.back() == ')') {
    const auto open = text.rfind('(');
    // A prompt that is nothing but a parenthesis is kept, as cutting it would leave no name.
    if (open != std::string::npos && open > 0) text.erase(open);
    trim();
  }
  while (!text.empty() && text.back() == ':') text.pop_back();
  const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  // "Name" becomes "name", but "ID" keeps its capitals.
  if (text.size() >= 2 && upper(text[0]) && !upper(text[1]))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace kit
