#pragma once
// Border styles and the code-page-437 character set they are defined in.
//
// A style names eight code-page-437 characters: top, bottom, left, right, top-left,
// top-right, bottom-right, bottom-left. Windows and forms draw them as their Unicode
// equivalents; a terminal without UTF-8 shows them in its own line-drawing set where it has
// one, else as ASCII ('-', '|', '+', '#').
#include <array>

namespace kit {

enum BorderStyle : int {
  BDR_NONE = 0,
  BDR_SINGLE = 1,
  BDR_DOUBLE = 2,
  BDR_SOLID = 3,
  BDR_BLANK = 4,
  BDR_SHADED = 5,
  BDR_STAR = 6,
};
constexpr int BORDER_STYLES = 7;

struct Border {
  int style;
};

inline constexpr Border kBorderStyles[BORDER_STYLES] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}};

// The kit's borders, as given to wn_def; a null border means none.
inline constexpr const Border* _bdr_sln = &kBorderStyles[BDR_SINGLE];  // single line
inline constexpr const Border* _bdr_dln = &kBorderStyles[BDR_DOUBLE];  // double line
inline constexpr const Border* _bdr_sld = &kBorderStyles[BDR_SOLID];   // solid block
inline constexpr const Border* _bdr_spc = &kBorderStyles[BDR_BLANK];   // blanks
inline constexpr const Border* _bdr_shd = &kBorderStyles[BDR_SHADED];  // shaded block
inline constexpr const Border* _bdr_ast = &kBorderStyles[BDR_STAR];    // asterisks

// The border of a style number; null for 0 and for a number outside 0..6.
const Border* border_of_style(int style);

enum BorderPart : int { BP_TOP, BP_BOTTOM, BP_LEFT, BP_RIGHT, BP_TL, BP_TR, BP_BR, BP_BL };

// The eight code-page-437 bytes of a style (blanks for style 0 or an unknown style).
std::array<unsigned char, 8> border_cp437(int style);
// The eight characters of a style as shown: Unicode when `utf8`, else ASCII.
std::array<char32_t, 8> border_chars(int style, bool utf8);

// The Unicode character of a code-page-437 byte (0x00-0x7F are ASCII).
char32_t cp437_to_unicode(unsigned char byte);
// An ASCII stand-in for a character: itself when ASCII; box-drawing lines become '-', '|'
// or '+'; blocks and shades '#'; anything else '?'.
char ascii_fallback(char32_t ch);

}  // namespace kit
