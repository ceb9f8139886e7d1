#pragma once
// Windows: rectangles of cells with an attribute, an optional border and a title, stacked on
// the screen. Every window keeps its own cells, so what a window covers comes back when it
// goes down, and writing into a covered (or hidden) window shows only where it is uncovered.
// A window may reach past the screen's edges; only the part on the screen is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"

namespace kit {

constexpr unsigned WN_ONSCREEN = 0x100;  // `flags` bit: the window is on the screen
constexpr int ATT_OWN = -1;              // as an attribute argument: the window's own `att`
constexpr int TITLE_ATT_BORDER = 127;    // as a title attribute: the border's attribute

// Title places: 1 left, 2 centre, 3 right of the top border; 4, 5, 6 the same at the bottom.
enum TitlePlace : int {
  TL_NONE = 0,
  TL_TOP_LEFT = 1,
  TL_TOP_CENTRE = 2,
  TL_TOP_RIGHT = 3,
  TL_BOTTOM_LEFT = 4,
  TL_BOTTOM_CENTRE = 5,
  TL_BOTTOM_RIGHT = 6,
};

// Largest window the kit accepts, in rows and in columns.
constexpr int WN_MAX_SIZE = 1024;

struct WCell {
  char32_t ch = U' ';
  std::uint16_t att = 0;  // logical attribute, or raw_attr(...)
  friend bool operator==(const WCell&, const WCell&) = default;
};

struct Window;
void upfp(Window* w);
void dnfp(Window* w);
// Shows again the screen cells of a rectangle from the windows and the screen behind them.
void wn_compose(int row, int col, int rows, int cols);

struct Window {
  // The frame on the screen, border included.
  int row = 0;
  int col = 0;
  int rows = 0;
  int cols = 0;
  int att = LA_NORMAL;      // logical attribute of the inside
  int border = BDR_NONE;    // border style 0..6
  int bdr_att = LA_NORMAL;  // logical attribute of the border
  std::string title;
  int title_att = TITLE_ATT_BORDER;
  int title_loc = TL_NONE;
  int r = 0;  // the window's cursor, in inside rows and columns from 0
  int c = 0;
  unsigned flags = 0;  // WN_ONSCREEN while on screen; other bits are the owner's
  // The attribute table of the form library whose item made the window; none: the kit's.
  std::shared_ptr<const AttributeTable> atts;
  // The window's operations, so that a window can be brought up as `w->upfp(w)`.
  void (*upfp)(Window*) = &kit::upfp;
  void (*dnfp)(Window*) = &kit::dnfp;

  Window(int row, int col, int rows, int cols, int att, int border_style);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  bool on_screen() const { return (flags & WN_ONSCREEN) != 0; }
  void up();    // onto the screen, on top of every other window (raised if already up)
  void down();  // off the screen; what it covered shows again

  // The inside: the frame less the border.
  int top() const { return row + (border ? 1 : 0); }
  int left() const { return col + (border ? 1 : 0); }
  int inner_rows() const;
  int inner_cols() const;

  // Writing inside, in inside coordinates, clipped to the inside. `att` is a logical
  // attribute, raw_attr(...), or ATT_OWN.
  void put(int r, int c, char32_t ch, int att = ATT_OWN);
  // Writes the characters of `text` (UTF-8) on one row, no control characters interpreted;
  // returns the column after the last character.
  int put_text(int r, int c, std::string_view text, int att = ATT_OWN);
  void fill(int r, int c, int nrows, int ncols, char32_t ch, int att = ATT_OWN);
  void clear();                    // the inside to blanks in the window's attribute
  void clear_row(int r);           // one inside row likewise
  WCell cell(int r, int c) const;  // a blank for a place outside

  // Writing anywhere in the frame (border rows and columns included), frame coordinates.
  void put_frame(int frow, int fcol, char32_t ch, int att);
  WCell frame_cell(int frow, int fcol) const;

  // Changes border style and attribute and redraws the frame.
  void set_border(int style, int border_att);
  // Redraws the border and the title into the frame (after changing them directly).
  void draw_frame();

  // Puts the screen's cursor at the window's cursor (r, c) and shows it.
  void place_cursor();

 private:
  friend void wn_compose(int, int, int, int);
  friend void wn_repaint_all();
  std::vector<WCell> cells_;  // rows x cols
  void show_frame_cell(int frow, int fcol);
  void show_rect(int frow, int fcol, int nrows, int ncols);
  // Where the title goes: frame row, first column and the characters that fit.
  bool title_place(int& frow, int& start, std::u32string& text) const;
  friend int sw_title(const char*, int, int, Window*);
};

// A new window, not on the screen; null (and error 38) for a size out of range. A null border
// means none. The border takes the window's attribute.
Window* wn_def(int row, int col, int rows, int cols, int att, const Border* border);
// Gives a window the title `text` (null removes it) in attribute `att` at `place` (1..6);
// returns 1, or 0 after error 38 for a wrong place.
int sw_title(const char* text, int att, int place, Window* w);
// Writes `text` into `w` at (row, col): a newline goes on at the next row in column `col`, a
// tab to the next multiple of 8 columns; what falls outside the inside is cut. Does nothing
// and returns 0 when `text` or `w` is null, else returns 1. `mode` is accepted for the
// calling convention; every value writes the text as it stands.
int v_stattpl(int row, int col, const char* text, int att, int mode, Window* w);
// Takes the window down if needed and releases it; null is allowed.
void wn_free(Window* w);
// Whether the window is on the screen (bit WN_ONSCREEN of its flags).
inline bool wnisup(const Window* w) { return w && (w->flags & WN_ONSCREEN) != 0; }

// The screen behind all windows: vs_clr blanks it in LA_NORMAL; vs_puts writes on it.
void vs_clr();
void vs_puts(int row, int col, std::string_view text, int att);

// The windows on the screen, bottom first.
const std::vector<Window*>& wn_stack();
Window* wn_top();
// The uppermost window showing at a screen cell, or null.
Window* wn_at(int row, int col);
// Forgets every window on the screen (the windows stay valid but count as down) and blanks
// the screen behind them. Used by kit_init and kit_exit.
void wn_reset();

// Whether border characters are drawn in Unicode (true) or ASCII; set by kit_init from the
// terminal.
bool wn_utf8();
void set_wn_utf8(bool utf8);

}  // namespace kit
