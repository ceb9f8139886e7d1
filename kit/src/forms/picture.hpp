#pragma once
// Field pictures: which characters a field position accepts.
//
// Every position of a picture is either a picture character (below) or a literal, which is
// shown as it stands and which the cursor passes over. A field holds only the characters
// typed at picture positions; literals are never stored.
#include <string>
#include <string_view>

namespace kit {

constexpr char PIC_ANY = 'X';         // any printable character
constexpr char PIC_LETTER = 'A';      // a letter or a blank
constexpr char PIC_DIGIT = '9';       // a digit 0-9
constexpr char PIC_NUMERIC = '#';     // a digit, a sign (+ -), a decimal point or a blank
constexpr char PIC_ALNUM = '*';       // a letter, a digit or a blank
constexpr char PIC_UPPER = '!';       // any printable character, letters upper-cased
constexpr char PIC_NONBLANK = '@';    // any printable character except a blank
constexpr char PIC_DIGITBLANK = 'Z';  // a digit or a blank
constexpr char PIC_UPLETTER = 'U';    // a letter (upper-cased) or a blank

// Every picture character the kit knows; any other character of a picture is a literal.
constexpr std::string_view PIC_CHARS = "XA9#*!@ZU";

// The picture characters each field type accepts; a type without any takes no picture.
std::string_view type_picchars(int fld_type);

bool is_picchar(char ch);

// What a picture position makes of a typed character: the character to store (possibly
// upper-cased), or 0 when the position refuses it.
char pic_accept(char picch, char typed);

// True when every picture character of `pic` is one that `fld_type` accepts.
bool picture_fits_type(std::string_view pic, int fld_type);

// The positions of a picture that take input, in order (literals left out).
std::string pic_inputs(std::string_view pic);

}  // namespace kit
