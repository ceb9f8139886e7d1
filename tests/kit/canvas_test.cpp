// The drawing canvas: dots in braille cells or one plain character a cell, texts over
// them, and its cells put into a window.
#include <gtest/gtest.h>

#include "kit/attributes.hpp"
#include "kit/canvas.hpp"
#include "kit/window.hpp"

namespace {

using kit::Canvas;

// The dot's place within its cell: x from 0 to 1, y from 0 to 3.
struct DotCase {
  int x, y;
  char32_t cell;  // the braille character the one dot gives
};

TEST(Canvas, EachDotOfABrailleCellIsItsOwnBit) {
  // A braille character is U+2800 plus one bit for each dot. The bits run down the upper three
  // rows of the left column, then of the right one (01, 02, 04, 08, 10, 20), and the bottom row
  // has 40 and 80, so the bit can't be computed as a plain row and column product.
  const DotCase cases[] = {
      {0, 0, U'\u2801'}, {0, 1, U'\u2802'}, {0, 2, U'\u2804'}, {0, 3, U'\u2840'},
      {1, 0, U'\u2808'}, {1, 1, U'\u2810'}, {1, 2, U'\u2820'}, {1, 3, U'\u2880'},
  };
  for (const DotCase& c : cases) {
    Canvas canvas(2, 3, true);
    canvas.plot(2 + c.x, 4 + c.y, 5);  // the cell at row 1, column 1
    EXPECT_EQ(canvas.glyph(1, 1), c.cell) << c.x << "," << c.y;
    EXPECT_EQ(canvas.att(1, 1), 5);
    // A cell without dots reads as a space, not as the empty braille character U+2800.
    EXPECT_EQ(canvas.glyph(0, 0), U' ');
  }
}

// All eight bits together give U+28FF. The three dots outside lie just past the left, right and
// bottom edges.
TEST(Canvas, DotsOfOneCellAddUpAndDotsOutsideAreDropped) {
  Canvas canvas(1, 1, true);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) canvas.plot(x, y, 1);
  canvas.plot(-1, 0, 1);
  canvas.plot(2, 0, 1);
  canvas.plot(0, 4, 1);
  EXPECT_EQ(canvas.glyph(0, 0), U'\u28FF');
  EXPECT_EQ(canvas.dot_cols(), 2);
  EXPECT_EQ(canvas.dot_rows(), 4);
}

// One cell is one dot here, so the dot size equals the cell size. Note the order of arguments:
// plot takes x then y, glyph and att take row then column.
TEST(Canvas, WithoutBrailleADotIsItsCellsPlainCharacter) {
  Canvas canvas(3, 4, false);
  EXPECT_EQ(canvas.dot_cols(), 4);
  EXPECT_EQ(canvas.dot_rows(), 3);
  canvas.plot(3, 2, 8, U'*');
  EXPECT_EQ(canvas.glyph(2, 3), U'*');
  EXPECT_EQ(canvas.att(2, 3), 8);
}

// The text starts at column 1 of 4, so D falls off. The result is still 5, the column after the
// uncut text.
TEST(Canvas, TextHidesTheDotsItCoversAndIsCutAtTheEdge) {
  Canvas canvas(1, 4, true);
  canvas.plot(0, 0, 1);
  EXPECT_FALSE(canvas.free(0, 0, 1));
  EXPECT_TRUE(canvas.free(0, 1, 3));
  // Columns 2 to 4 are asked for, and 3 is the last one.
  EXPECT_FALSE(canvas.free(0, 2, 3)) << "past the edge is not free";
  EXPECT_EQ(canvas.text(0, 1, "ABCD", 3), 5);
  EXPECT_EQ(canvas.glyph(0, 0), U'\u2801');
  EXPECT_EQ(canvas.glyph(0, 1), U'A');
  EXPECT_EQ(canvas.glyph(0, 3), U'C');
  EXPECT_EQ(canvas.att(0, 2), 3);
  // Two bytes fill one cell, and the text replaces the dot that was still showing there.
  canvas.text(0, 0, "\xC2\xB0", 3);  // UTF-8: one character
  EXPECT_EQ(canvas.glyph(0, 0), U'\u00B0');
  canvas.clear();
  EXPECT_TRUE(canvas.free(0, 0, 4));
}

// The canvas is put at column 1, so its cell (1, 2) lands in window cell (1, 3). Dot (5, 7) is the
// lower right dot of that cell, hence U+2880.
TEST(Canvas, DrawPutsEveryCellIntoTheWindowBlanksInTheBackground) {
  kit::Window window(0, 0, 4, 6, kit::LA_NORMAL, kit::BDR_SINGLE);
  Canvas canvas(2, 3, true);
  canvas.plot(5, 7, kit::LA_ERROR);
  canvas.text(0, 0, "X", kit::LA_TITLE);
  canvas.draw(window, 0, 1, kit::LA_FORM);
  EXPECT_EQ(window.cell(0, 1).ch, U'X');
  EXPECT_EQ(window.cell(0, 1).att, kit::LA_TITLE);
  EXPECT_EQ(window.cell(1, 3).ch, U'\u2880');
  EXPECT_EQ(window.cell(1, 3).att, kit::LA_ERROR);
  // A blank canvas cell is written too, with the attribute given to draw, not the one the window
  // had.
  EXPECT_EQ(window.cell(1, 2).ch, U' ');
  EXPECT_EQ(window.cell(1, 2).att, kit::LA_FORM);
  EXPECT_EQ(window.cell(0, 0).att, kit::LA_NORMAL) << "outside the canvas: untouched";
}

}  // namespace
