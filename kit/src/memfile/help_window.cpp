#include <algorithm>

#include "kit/keys.hpp"
#include "kit/memfile.hpp"
#include "kit/screen.hpp"
#include "kit/window.hpp"
#include "memfile/help.hpp"
#include "memfile/message_line.hpp"

namespace kit {

namespace {

// The part of the help lines the window shows: the first line and the first column.
struct HelpView {
  const std::vector<std::string>& lines;
  int rows, cols;
  int top = 0, left = 0;

  int max_top() const { return std::max(0, static_cast<int>(lines.size()) - rows); }
  int max_left() const {
    std::size_t w = 0;
    for (const auto& l : lines) w = std::max(w, l.size());
    return std::max(0, static_cast<int>(w) - cols);
  }
  void scroll(int down, int right) {
    top = std::clamp(top + down, 0, max_top());
    left = std::clamp(left + right, 0, max_left());
  }
  void draw(Window& w) const {
    w.clear();
    for (int r = 0; r < rows && top + r < static_cast<int>(lines.size()); ++r) {
      const std::string& line = lines[top + r];
      if (static_cast<int>(line.size()) > left)
        w.put_text(r, 0, std::string_view(line).substr(left, cols));
    }
  }
};

}  // namespace

void show_help(const std::vector<std::string_view>& chain, Window* msg_wnp) {
  std::vector<std::string> lines = help_lines(chain, help_file());
  Window* w = wn_def(HELP_WN_ROW, 0, HELP_WN_ROWS, SCREEN_COLS, LA_HELP, _bdr_sln);
  if (!w) return;
  HelpView view{lines, w->inner_rows(), w->inner_cols()};
  MessageLine message(msg_wnp,
                      static_cast<int>(lines.size()) > view.rows ? HELP_SCROLL_MSG : HELP_EXIT_MSG);
  CursorState cursor = screen().cursor();
  screen().show_cursor(false);
  w->up();
  for (bool done = false; !done;) {
    view.draw(*w);
    switch (ki()) {
      case K_ENTER:
      case K_ESC: done = true; break;
      case K_UP:
      case K_WHEEL_UP: view.scroll(-1, 0); break;
      case K_DOWN:
      case K_WHEEL_DOWN: view.scroll(1, 0); break;
      case K_PGUP: view.scroll(-view.rows, 0); break;
      case K_PGDN: view.scroll(view.rows, 0); break;
      case K_HOME:
      case K_CTRL_HOME: view.top = view.left = 0; break;
      case K_END:
      case K_CTRL_END: view.top = view.max_top(); break;
      case K_LEFT: view.scroll(0, -1); break;
      case K_RIGHT: view.scroll(0, 1); break;
      default: break;
    }
  }
  wn_free(w);
  screen().set_cursor(cursor.row, cursor.col);
  screen().show_cursor(cursor.visible);
}

}  // namespace kit
