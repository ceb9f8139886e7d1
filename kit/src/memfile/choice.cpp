#include "memfile/choice.hpp"

#include <algorithm>
#include <cctype>

#include "kit/choice_list.hpp"
#include "kit/help.hpp"
#include "kit/keys.hpp"
#include "kit/memfile.hpp"
#include "kit/screen.hpp"
#include "kit/window.hpp"
#include "memfile/message_line.hpp"
#include "memfile/mf_selection.hpp"

namespace kit {

namespace {

// The highlighted choice and the first one shown.
struct ChoiceView {
  int count, rows;
  int cur = 0, top = 0;

  void move_to(int item) {
    cur = std::clamp(item, 0, count - 1);
    if (cur < top) top = cur;
    if (cur >= top + rows) top = cur - rows + 1;
  }
};

int next_starting_with(const std::vector<std::string>& lines, int from, int key) {
  int n = static_cast<int>(lines.size());
  auto fold = [](int c) { return c < 128 ? std::toupper(c) : c; };
  for (int step = 1; step <= n; ++step) {
    int i = (from + step) % n;
    if (!lines[i].empty() && fold(static_cast<unsigned char>(lines[i][0])) == fold(key)) return i;
  }
  return from;
}

Window* make_choice_window(const ChoiceListDef& list, int width, int count,
                           const ChoicePlace& place) {
  const Border* border = border_of_style(list.border);
  int frame = border ? 2 : 0;
  int rows = list.rows > 0 ? list.rows : std::min(count, CHOICE_DEFAULT_ROWS);
  int cols = list.cols > 0 ? list.cols : std::max(width, 1);
  rows = std::min(rows, SCREEN_ROWS - frame);
  cols = std::min(cols, SCREEN_COLS - frame);
  int row = std::clamp(place.row, 0, SCREEN_ROWS - rows - frame);
  int col = std::clamp(place.col, 0, SCREEN_COLS - cols - frame);
  Window* w = wn_def(row, col, rows + frame, cols + frame,
                     list.att ? int{list.att} : int{LA_CHOICE}, border);
  if (!w) return nullptr;
  w->atts = list.atts;
  if (border && list.bdr_att) w->set_border(list.border, list.bdr_att);
  if (!list.title.empty() && list.title_loc > 0)
    sw_title(list.title.c_str(), list.title_att ? list.title_att : TITLE_ATT_BORDER, list.title_loc,
             w);
  return w;
}

void draw_choices(Window& w, const std::vector<std::string>& lines, const ChoiceView& view,
                  int highlight_att) {
  int cols = w.inner_cols();
  for (int r = 0; r < view.rows; ++r) {
    int item = view.top + r;
    int att = item == view.cur ? highlight_att : ATT_OWN;
    w.fill(r, 0, 1, cols, U' ', att);
    if (item < view.count) w.put_text(r, 0, std::string_view(lines[item]).substr(0, cols), att);
  }
}

}  // namespace

ChoiceResult choose(MFile* mf, ChoiceListDef& list, int width, const ChoicePlace& place) {
  std::vector<std::string> lines;
  if (!section_lines(mf, list.section, lines) || lines.empty())
    return {ChoiceOutcome::NoChoices, {}};
  Window* w = make_choice_window(list, width, static_cast<int>(lines.size()), place);
  if (!w) return {ChoiceOutcome::Left, {}};

  ChoiceView view{static_cast<int>(lines.size()), w->inner_rows()};
  view.move_to(list.chosen);
  int highlight = list.act_att ? int{list.act_att} : int{LA_CHOICE_HI};
  MessageLine message(place.msg_wnp, CHOICE_MSG);
  CursorState cursor = screen().cursor();
  screen().show_cursor(false);
  w->up();

  int taken = -1;
  for (bool done = false; !done;) {
    draw_choices(*w, lines, view, highlight);
    int key = ki();
    switch (key) {
      case K_ENTER:
        taken = view.cur;
        done = true;
        break;
      case K_ESC: done = true; break;
      case K_UP:
      case K_WHEEL_UP: view.move_to(view.cur - 1); break;
      case K_DOWN:
      case K_WHEEL_DOWN: view.move_to(view.cur + 1); break;
      case K_PGUP: view.move_to(view.cur - view.rows); break;
      case K_PGDN: view.move_to(view.cur + view.rows); break;
      case K_HOME:
      case K_CTRL_HOME: view.move_to(0); break;
      case K_END:
      case K_CTRL_END: view.move_to(view.count - 1); break;
      case K_F1: show_help({list.help, place.form_help}, place.msg_wnp); break;
      case K_MOUSE_CLICK: {
        MouseEvent at = last_mouse();
        int r = at.row - w->top(), c = at.col - w->left();
        if (r >= 0 && r < view.rows && c >= 0 && c < w->inner_cols() && view.top + r < view.count) {
          taken = view.top + r;
          done = true;
        }
        break;
      }
      default:
        if (is_char_key(key) && key != K_SPACE)
          view.move_to(next_starting_with(lines, view.cur, key));
        break;
    }
  }
  wn_free(w);
  screen().set_cursor(cursor.row, cursor.col);
  screen().show_cursor(cursor.visible);
  if (taken < 0) return {ChoiceOutcome::Left, {}};
  list.chosen = taken;
  return {ChoiceOutcome::Taken, fit_choice(lines[taken], width)};
}

}  // namespace kit
