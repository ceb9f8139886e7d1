/*
 * Sorts picture characters from literals by lookup in PIC_CHARS and filters typed characters
 * against them, keeping no state between calls.
 */
#include "forms/picture.hpp"

#include <cctype>

#include "kit/field_types.hpp"

namespace kit {

std::string_view type_picchars(int fld_type) {
  switch (fld_type) {
    case FT_BOOL: return "XA*!Z";
    case FT_TEXT: return "XA9#*!@ZU";
    case FT_INT16: return "9U";
    case FT_INT32: return "9#@U";
    case FT_CHAR: return "XA*!Z";
    // With an empty set, picture_fits_type fails any picture character but still passes a picture
    // of literals alone.
    default: return "";
  }
}

bool is_picchar(char ch) { return PIC_CHARS.find(ch) != std::string_view::npos; }

char pic_accept(char picch, char typed) {
  // The ctype functions need a non-negative value, and plain char may be signed.
  const auto c = static_cast<unsigned char>(typed);
  if (c < 32 || c > 126) return 0;
  const bool blank = c == ' ';
  const bool letter = std::isalpha(c) != 0;
  const bool digit = std::isdigit(c) != 0;
  const char upper = static_cast<char>(std::toupper(c));
  switch (picch) {
    case PIC_ANY: return typed;
    case PIC_LETTER: return (letter || blank) ? typed : '\0';
    case PIC_DIGIT: return digit ? typed : '\0';
    case PIC_NUMERIC: return (digit || blank || c == '+' || c == '-' || c == '.') ? typed : '\0';
    case PIC_ALNUM: return (letter || digit || blank) ? typed : '\0';
    case PIC_UPPER: return upper;
    case PIC_NONBLANK: return blank ? '\0' : typed;
    case PIC_DIGITBLANK: return (digit || blank) ? typed : '\0';
    case PIC_UPLETTER: return (letter || blank) ? upper : '\0';
    // A character added to PIC_CHARS without a case here would refuse all input.
    default: return 0;
  }
}

bool picture_fits_type(std::string_view pic, int fld_type) {
  // For FT_INT16, "99-99" fits because the dash is a literal; "9#" fails because "9U" lacks #.
  const std::string_view accepted = type_picchars(fld_type);
  for (char ch : pic)
    if (is_picchar(ch) && accepted.find(ch) == std::string_view::npos) return false;
  return true;
}

// "(999) 99" gives "99999".
std::string pic_inputs(std::string_view pic) {
  std::string out;
  for (char ch : pic)
    if (is_picchar(ch)) out += ch;
  return out;
}

}  // namespace kit
