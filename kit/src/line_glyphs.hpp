#pragma once
// The line-drawing and block characters a terminal's own line-drawing set can show, for
// terminals that take no UTF-8. Double lines become single ones there: the set has none.

namespace kit {

enum class LineGlyph {
  None,  // not a line-drawing character
  HLine,
  VLine,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  TeeRight,
  TeeLeft,
  TeeDown,
  TeeUp,  // the way the middle arm points
  Cross,
  Block,
  Board,
  Checker,  // full block, light shade, heavier shades
};

LineGlyph line_glyph(char32_t ch);

}  // namespace kit
