#include "kit/message_box.hpp"

#include <algorithm>
#include <string>

#include "kit/attributes.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/screen.hpp"
#include "kit/window.hpp"

namespace kit {

void message_box(std::string_view title, std::string_view text) {
  Terminal* terminal = current_terminal();
  if (!kit_running() || terminal == nullptr) return;
  const int inner = std::clamp(static_cast<int>(text.size()) + 4, 36, SCREEN_COLS - 2);
  const int cols = inner + 2;
  Window box(8, (SCREEN_COLS - cols) / 2, 6, cols, LA_ERROR, BDR_SINGLE);
  // A title stands in the border with a blank either side, as the forms' titles do.
  std::string framed_title(1, ' ');
  framed_title.append(title).push_back(' ');
  sw_title(framed_title.c_str(), TITLE_ATT_BORDER, TL_TOP_CENTRE, &box);
  const int len = std::min(static_cast<int>(text.size()), inner);
  box.put_text(1, (inner - len) / 2, text.substr(0, static_cast<std::size_t>(len)));
  constexpr std::string_view kHint = "Press any key to continue";
  box.put_text(3, (inner - static_cast<int>(kHint.size())) / 2, kHint);
  const CursorState saved = screen().cursor();
  screen().show_cursor(false);
  box.up();
  terminal->beep();
  refresh();
  // Not through ki(): the key that dismisses the box is not the program's last key.
  KeyEvent ev;
  do ev = read_terminal_key(*terminal, -1);
  while (ev.key == K_TIMEOUT);
  box.down();
  screen().set_cursor(saved.row, saved.col);
  screen().show_cursor(saved.visible);
  refresh();
}

}  // namespace kit
