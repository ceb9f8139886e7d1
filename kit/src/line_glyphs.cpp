#include "line_glyphs.hpp"

namespace kit {

LineGlyph line_glyph(char32_t ch) {
  switch (ch) {
    case 0x2500:
    case 0x2550: return LineGlyph::HLine;
    case 0x2502:
    case 0x2551: return LineGlyph::VLine;
    case 0x250C:
    case 0x2552:
    case 0x2553:
    case 0x2554: return LineGlyph::TopLeft;
    case 0x2510:
    case 0x2555:
    case 0x2556:
    case 0x2557: return LineGlyph::TopRight;
    case 0x2514:
    case 0x2558:
    case 0x2559:
    case 0x255A: return LineGlyph::BottomLeft;
    case 0x2518:
    case 0x255B:
    case 0x255C:
    case 0x255D: return LineGlyph::BottomRight;
    case 0x251C:
    case 0x255E:
    case 0x255F:
    case 0x2560: return LineGlyph::TeeRight;
    case 0x2524:
    case 0x2561:
    case 0x2562:
    case 0x2563: return LineGlyph::TeeLeft;
    case 0x252C:
    case 0x2564:
    case 0x2565:
    case 0x2566: return LineGlyph::TeeDown;
    case 0x2534:
    case 0x2567:
    case 0x2568:
    case 0x2569: return LineGlyph::TeeUp;
    case 0x253C:
    case 0x256A:
    case 0x256B:
    case 0x256C: return LineGlyph::Cross;
    case 0x2588:
    case 0x2580:
    case 0x2584:
    case 0x258C:
    case 0x2590:
    case 0x25A0: return LineGlyph::Block;
    case 0x2591: return LineGlyph::Board;
    case 0x2592:
    case 0x2593: return LineGlyph::Checker;
    default: return LineGlyph::None;
  }
}

}  // namespace kit
