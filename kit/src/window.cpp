/*
 * Keeps a stack of overlapping windows in front of a background picture and works out, cell by
 * cell, what the screen shows. Each window has its own cell buffer, so hidden contents survive and
 * can be shown later. Writes pass through put_frame into the buffer and go on to the screen only
 * where the window is up and nothing above covers the cell. Taking a window down or changing the
 * background goes through wn_compose, which picks the topmost layer again. The stack holds plain
 * pointers, so a window has to leave it before it is destroyed.
 */
#include "kit/window.hpp"

#include <algorithm>

#include "kit/errors.hpp"
#include "kit/screen.hpp"
#include "kit/terminal.hpp"
#include "window_repaint.hpp"

namespace kit {

namespace {

struct Desk {
  std::vector<Window*> stack;  // bottom first
  // The picture behind the windows, kept even where a window hides it, so that wn_compose can
  // bring it back.
  WCell behind[SCREEN_ROWS][SCREEN_COLS];
  bool utf8 = true;
};

Desk& desk() {
  static Desk d;
  return d;
}

// The far edges are exclusive: a window at row 2 with 3 rows covers rows 2 to 4.
bool covers(const Window* w, int row, int col) {
  return row >= w->row && row < w->row + w->rows && col >= w->col && col < w->col + w->cols;
}

// Whether a window above `w` covers the screen cell.
bool covered_above(const Window* w, int row, int col) {
  const auto& st = desk().stack;
  auto it = std::find(st.begin(), st.end(), w);
  // A window outside the stack counts as covered, so its drawing stays in its buffer.
  if (it == st.end()) return true;
  for (++it; it != st.end(); ++it)
    if (covers(*it, row, col)) return true;
  return false;
}

// Does nothing when the window is not in the stack, so up() can call it for a window shown for the
// first time.
void remove_from_stack(Window* w) {
  auto& st = desk().stack;
  st.erase(std::remove(st.begin(), st.end(), w), st.end());
}

// Negative origins are allowed, since a window may hang partly off the screen; drawing clips it
// there.
bool size_ok(int row, int col, int rows, int cols) {
  return rows >= 1 && cols >= 1 && rows <= WN_MAX_SIZE && cols <= WN_MAX_SIZE &&
         row > -WN_MAX_SIZE && row < WN_MAX_SIZE && col > -WN_MAX_SIZE && col < WN_MAX_SIZE;
}

}  // namespace

// Sizes are clamped here rather than refused as in wn_def. A negative attribute becomes 0 in the
// cells, which hold it unsigned. The frame drawn here reaches only the buffer, because the window
// is not in the stack before up().
Window::Window(int row_, int col_, int rows_, int cols_, int att_, int border_style)
    : row(row_),
      col(col_),
      rows(std::clamp(rows_, 0, WN_MAX_SIZE)),
      cols(std::clamp(cols_, 0, WN_MAX_SIZE)),
      att(att_),
      border(border_style > 0 && border_style < BORDER_STYLES ? border_style : BDR_NONE),
      bdr_att(att_) {
  cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols),
                WCell{U' ', static_cast<std::uint16_t>(att_ < 0 ? 0 : att_)});
  draw_frame();
}

// Without down() the stack would keep a pointer to a destroyed window, and its picture would stay
// on the screen.
Window::~Window() {
  if (on_screen()) down();
}

int Window::inner_rows() const { return std::max(0, rows - (border ? 2 : 0)); }
int Window::inner_cols() const { return std::max(0, cols - (border ? 2 : 0)); }

void Window::up() {
  auto& st = desk().stack;
  if (on_screen() && !st.empty() && st.back() == this) return;
  // Removing the window before pushing it keeps one entry for each window, however often it is
  // raised.
  remove_from_stack(this);
  st.push_back(this);
  // The flag has to be set before the drawing below, since show_frame_cell does nothing without
  // it.
  flags |= WN_ONSCREEN;
  draw_frame();
  show_rect(0, 0, rows, cols);
}

void Window::down() {
  if (!on_screen()) return;
  // The window leaves the stack before the composing; otherwise wn_compose would find it there and
  // paint it again.
  remove_from_stack(this);
  flags &= ~WN_ONSCREEN;
  wn_compose(row, col, rows, cols);
}

void Window::show_frame_cell(int frow, int fcol) {
  if (!on_screen()) return;
  const int sr = row + frow, sc = col + fcol;
  if (!Screen::in_bounds(sr, sc) || covered_above(this, sr, sc)) return;
  const WCell& wc = cells_[static_cast<std::size_t>(frow * cols + fcol)];
  screen().put(sr, sc, Cell{wc.ch, display_attr(wc.att, atts.get())});
}

// The rectangle counts from the window's outer corner, border included, and is clipped to the
// window.
void Window::show_rect(int frow, int fcol, int nrows, int ncols) {
  if (!on_screen()) return;
  for (int r0 = std::max(0, frow); r0 < std::min(rows, frow + nrows); ++r0)
    for (int c0 = std::max(0, fcol); c0 < std::min(cols, fcol + ncols); ++c0)
      show_frame_cell(r0, c0);
}

void Window::put_frame(int frow, int fcol, char32_t ch, int att_) {
  if (frow < 0 || frow >= rows || fcol < 0 || fcol >= cols) return;
  // ATT_OWN is resolved when the cell is written, so changing the window's attribute later leaves
  // cells already written as they are.
  const int a = att_ == ATT_OWN ? att : att_;
  cells_[static_cast<std::size_t>(frow * cols + fcol)] = WCell{
      ch, static_cast<std::uint16_t>(a < 0 ? 0 : a)};
  show_frame_cell(frow, fcol);
}

WCell Window::frame_cell(int frow, int fcol) const {
  if (frow < 0 || frow >= rows || fcol < 0 || fcol >= cols) return WCell{};
  return cells_[static_cast<std::size_t>(frow * cols + fcol)];
}

// Positions count from inside the border: with a border, 0,0 lands on frame cell 1,1. Anything
// outside is dropped, so text cannot overwrite the border.
void Window::put(int r_, int c_, char32_t ch, int att_) {
  if (r_ < 0 || r_ >= inner_rows() || c_ < 0 || c_ >= inner_cols()) return;
  const int b = border ? 1 : 0;
  put_frame(r_ + b, c_ + b, ch, att_);
}

// Takes one column for each decoded character. The column advances even for characters that put()
// drops, so the result may lie beyond the inside of the window.
int Window::put_text(int r_, int c_, std::string_view text, int att_) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    put(r_, c_, utf8_next(text, pos), att_);
    ++c_;
  }
  return c_;
}

void Window::fill(int r_, int c_, int nrows, int ncols, char32_t ch, int att_) {
  // The ends come from the unclipped start, so a part before the edge is cut off, not shifted: 3
  // rows from row -2 fill row 0 alone.
  const int r1 = std::min(inner_rows(), r_ + nrows), c1 = std::min(inner_cols(), c_ + ncols);
  for (int i = std::max(0, r_); i < r1; ++i)
    for (int j = std::max(0, c_); j < c1; ++j) put(i, j, ch, att_);
}

void Window::clear() { fill(0, 0, inner_rows(), inner_cols(), U' ', ATT_OWN); }
void Window::clear_row(int r_) { fill(r_, 0, 1, inner_cols(), U' ', ATT_OWN); }

WCell Window::cell(int r_, int c_) const {
  if (r_ < 0 || r_ >= inner_rows() || c_ < 0 || c_ >= inner_cols()) return WCell{};
  const int b = border ? 1 : 0;
  return frame_cell(r_ + b, c_ + b);
}

// Changing from one border style to another keeps the contents; only gaining or losing a border
// blanks them.
void Window::set_border(int style, int border_att) {
  const bool had = border != BDR_NONE;
  border = (style > 0 && style < BORDER_STYLES) ? style : BDR_NONE;
  bdr_att = border_att;
  if (had != (border != BDR_NONE)) {
    // The inside moved; start it blank rather than show a half-shifted picture.
    for (auto& wc : cells_) wc = WCell{U' ', static_cast<std::uint16_t>(att < 0 ? 0 : att)};
  }
  draw_frame();
  show_rect(0, 0, rows, cols);
}

// The title is written after the border because it lies on the same row and has to replace the
// border's characters there.
void Window::draw_frame() {
  if (rows < 1 || cols < 1) return;
  if (border != BDR_NONE) {
    // Drawn as box-drawing characters always: the terminal shows them in what it has.
    const auto ch = border_chars(border, true);
    for (int j = 1; j < cols - 1; ++j) {
      put_frame(0, j, ch[BP_TOP], bdr_att);
      put_frame(rows - 1, j, ch[BP_BOTTOM], bdr_att);
    }
    for (int i = 1; i < rows - 1; ++i) {
      put_frame(i, 0, ch[BP_LEFT], bdr_att);
      put_frame(i, cols - 1, ch[BP_RIGHT], bdr_att);
    }
    put_frame(0, 0, ch[BP_TL], bdr_att);
    put_frame(0, cols - 1, ch[BP_TR], bdr_att);
    put_frame(rows - 1, cols - 1, ch[BP_BR], bdr_att);
    put_frame(rows - 1, 0, ch[BP_BL], bdr_att);
  }
  int frow = 0, start = 0;
  std::u32string t;
  if (!title_place(frow, start, t)) return;
  const int len = static_cast<int>(t.size());
  const int ta = title_att == TITLE_ATT_BORDER ? bdr_att : title_att;
  for (int i = 0; i < len; ++i) put_frame(frow, start + i, t[static_cast<std::size_t>(i)], ta);
}

// Works out the title's row, first column and decoded text without drawing, so that sw_title can
// also use it to find the cells to wipe.
bool Window::title_place(int& frow, int& start, std::u32string& t) const {
  if (title_loc < TL_TOP_LEFT || title_loc > TL_BOTTOM_RIGHT || title.empty()) return false;
  // The title lies on the top or bottom row, between the corners when there is a border.
  frow = title_loc <= TL_TOP_RIGHT ? 0 : rows - 1;
  const int first = border ? 1 : 0;
  const int span = cols - 2 * first;
  if (span <= 0) return false;
  t.clear();
  for (std::size_t pos = 0; pos < title.size();) t.push_back(utf8_next(title, pos));
  if (static_cast<int>(t.size()) > span) t.resize(static_cast<std::size_t>(span));
  const int len = static_cast<int>(t.size());
  // The places run left, centre, right for each row. In a bordered window 20 wide, the span is 18
  // and a title of 5 starts at 1, 7 or 14.
  switch ((title_loc - 1) % 3) {
    case 0: start = first; break;
    case 1: start = first + (span - len) / 2; break;
    default: start = first + span - len; break;
  }
  return true;
}

void Window::place_cursor() {
  screen().set_cursor(top() + r, left() + c);
  screen().show_cursor(true);
}

void upfp(Window* w) {
  if (w) w->up();
}

void dnfp(Window* w) {
  if (w) w->down();
}

// Clips the rectangle to the screen, then searches the stack from the top for each cell. The first
// window that covers it decides both the character and the attribute table; where none does, the
// background is shown with no table.
void wn_compose(int row, int col, int nrows, int ncols) {
  const auto& st = desk().stack;
  const int r1 = std::min(SCREEN_ROWS, row + nrows), c1 = std::min(SCREEN_COLS, col + ncols);
  for (int sr = std::max(0, row); sr < r1; ++sr) {
    for (int sc = std::max(0, col); sc < c1; ++sc) {
      WCell wc = desk().behind[sr][sc];
      const AttributeTable* table = nullptr;
      for (auto it = st.rbegin(); it != st.rend(); ++it) {
        if (covers(*it, sr, sc)) {
          wc = (*it)->cells_[static_cast<std::size_t>((sr - (*it)->row) * (*it)->cols +
                                                      (sc - (*it)->col))];
          table = (*it)->atts.get();
          break;
        }
      }
      screen().put(sr, sc, Cell{wc.ch, display_attr(wc.att, table)});
    }
  }
}

// Composing looks up the display attribute of every screen cell again, which is how a changed
// table reaches cells whose contents stayed the same.
void wn_repaint_all() {
  for (Window* w : desk().stack) w->draw_frame();
  wn_compose(0, 0, SCREEN_ROWS, SCREEN_COLS);
}

// Returns null after reporting an error when the size or position is out of range. The caller owns
// the window and ends it with wn_free; it is not shown until up().
Window* wn_def(int row, int col, int rows, int cols, int att, const Border* border) {
  if (!size_ok(row, col, rows, cols)) {
    kit_error(KE_BADPARAM, "wn_def");
    return nullptr;
  }
  return new Window(row, col, rows, cols, att, border ? border->style : BDR_NONE);
}

// A null text removes the title, and the place is then not checked.
int sw_title(const char* text, int att, int place, Window* w) {
  if (!w) return 0;
  if (text && (place < TL_TOP_LEFT || place > TL_BOTTOM_RIGHT)) {
    kit_error(KE_BADPARAM, "sw_title");
    return 0;
  }
  // The cells the old title covered go back to blanks; a border is drawn again over them.
  int frow = 0, start = 0;
  std::u32string old;
  // The old title has to be located before the fields below change, as title_place reads them.
  if (w->title_place(frow, start, old)) {
    const int a = w->border ? w->bdr_att : w->att;
    for (std::size_t i = 0; i < old.size(); ++i)
      w->put_frame(frow, start + static_cast<int>(i), U' ', a);
  }
  w->title = text ? text : "";
  w->title_att = att;
  w->title_loc = text ? place : TL_NONE;
  w->draw_frame();
  return 1;
}

int v_stattpl(int row, int col, const char* text, int att, int /*mode*/, Window* w) {
  if (!text || !w) return 0;
  const std::string_view t(text);
  int r = row, c = col;
  for (std::size_t pos = 0; pos < t.size();) {
    const char32_t ch = utf8_next(t, pos);
    if (ch == U'\n') {
      ++r;
      c = col;
    } else if (ch == U'\t') {
      // Goes to the next multiple of 8 counted from the window's inner edge, not from the starting
      // column: 3 goes to 8, and 8 to 16.
      c = (c / 8 + 1) * 8;
    } else if (ch == U'\r') {
      continue;
    } else {
      w->put(r, c, ch, att);
      ++c;
    }
  }
  return 1;
}

void wn_free(Window* w) { delete w; }

void vs_clr() {
  for (auto& row : desk().behind)
    for (auto& wc : row) wc = WCell{U' ', LA_NORMAL};
  wn_compose(0, 0, SCREEN_ROWS, SCREEN_COLS);
}

void vs_puts(int row, int col, std::string_view text, int att) {
  // The column advances for characters off the screen too, so a text starting at column -2 shows
  // its third character in column 0.
  for (std::size_t pos = 0; pos < text.size(); ++col) {
    const char32_t ch = utf8_next(text, pos);
    if (!Screen::in_bounds(row, col)) continue;
    desk().behind[row][col] = WCell{ch, static_cast<std::uint16_t>(att < 0 ? 0 : att)};
    // Composing the cell, rather than putting it straight on the screen, keeps a window that
    // covers it in front.
    wn_compose(row, col, 1, 1);
  }
}

// This is the live stack, not a copy: raising or taking down a window while walking it invalidates
// the iterators.
const std::vector<Window*>& wn_stack() { return desk().stack; }

Window* wn_top() { return desk().stack.empty() ? nullptr : desk().stack.back(); }

Window* wn_at(int row, int col) {
  const auto& st = desk().stack;
  for (auto it = st.rbegin(); it != st.rend(); ++it)
    if (covers(*it, row, col)) return *it;
  return nullptr;
}

void wn_reset() {
  // The windows are not deleted. With the flag cleared, a later down() or destructor finds nothing
  // to take off the screen.
  for (Window* w : desk().stack) w->flags &= ~WN_ONSCREEN;
  desk().stack.clear();
  for (auto& row : desk().behind)
    for (auto& wc : row) wc = WCell{U' ', LA_NORMAL};
  wn_compose(0, 0, SCREEN_ROWS, SCREEN_COLS);
}

bool wn_utf8() { return desk().utf8; }
void set_wn_utf8(bool utf8) { desk().utf8 = utf8; }

}  // namespace kit
