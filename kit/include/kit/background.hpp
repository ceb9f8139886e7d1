#pragma once
// What a form draws behind its items: texts, lines and boxes.
#include <cstdint>
#include <string>

namespace kit {

// A background text at (row, col) of the form's window.
struct Text {
  int row = 0;
  int col = 0;
  std::string text;
  std::uint8_t att = 0;
  int fld_id = 0;       // link number, when `linked`
  bool linked = false;  // takes part in a link by fld_id: the prompt of a field
};

// A line of `length` cells in a border style: the style's horizontal or vertical stroke.
struct Line {
  int row = 0;
  int col = 0;
  int length = 0;
  bool vertical = false;
  std::uint8_t border = 1;
  std::uint8_t att = 0;
};

// A box from (top, left) to (bottom, right), both corners included, in a border style.
struct Box {
  int top = 0, left = 0, bottom = 0, right = 0;
  std::uint8_t border = 1;
  std::uint8_t att = 0;
  int fld_id = 0;       // link number, when `linked`
  bool linked = false;  // takes part in a link by fld_id: the box of a push button
};

}  // namespace kit
