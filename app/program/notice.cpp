/*
 * Shows the lines in a bordered box centred on an 80-column screen, beeps, and holds the program
 * until a key is pressed.
 */
#include "program/notice.hpp"

#include <algorithm>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"

void notice_popup(const std::vector<std::string>& lines) {
  constexpr const char* prompt = "Press any key to continue";
  constexpr std::size_t inner_max = 76;
  std::size_t inner = std::char_traits<char>::length(prompt);
  // Lines count up to 76 characters, so the box with its 4 extra columns never exceeds 80; longer
  // lines are cut when drawn.
  for (const std::string& line : lines) inner = std::max(inner, std::min(line.size(), inner_max));
  const int width = static_cast<int>(inner) + 4;
  // The lines, a blank row, the prompt, and the border.
  const int rows = static_cast<int>(lines.size()) + 4;
  // Two short lines give 6 rows from row 9; the 25-character prompt makes the box 29 wide, from
  // column 25.
  kit::Window* w = kit::wn_def(12 - rows / 2, (80 - width) / 2, rows, width, kit::LA_ERROR,
                               kit::_bdr_sln);
  if (w == nullptr) return;
  w->up();
  int row = 0;
  for (const std::string& line : lines)
    w->put_text(row++, 1, std::string_view(line).substr(0, inner));
  w->put_text(row + 1, 1, prompt);
  kit::beep();
  kit::ki();
  kit::wn_free(w);
}
