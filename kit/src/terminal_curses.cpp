// The ncursesw terminal.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1  // NOLINT(bugprone-reserved-identifier): ncursesw's wide API
#endif
#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "key_sequences.hpp"
#include "kit/borders.hpp"
#include "kit/terminal.hpp"
#include "line_glyphs.hpp"
#include "utf8_keys.hpp"

// term.h defines macros with common names; none of them is wanted below.
#undef lines
#undef columns

namespace kit {

namespace {

constexpr int kEscDelayMs = 25;
constexpr int kMaxEscDelayMs = 10000;
// Consecutive failed reads after which stdin counts as gone (the terminal hung up).
constexpr int kDeadReads = 100;

// tigetstr's answer for a name that is not a string capability.
// NOLINTNEXTLINE(performance-no-int-to-ptr): the value curses gives it
const char* const kNotAString = reinterpret_cast<char*>(-1);

// Code-page colour order (blue = 1, red = 4) to curses order (red = 1, blue = 4).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short curses_colour(int c) { return static_cast<short>(kCursesColour[c & 7] + (c & 8)); }

enum class Colours { Mono, Eight, Sixteen };

// Whether the terminal named by TERM can show full-screen forms: it must be known to
// terminfo and put the cursor anywhere on the screen. When not, says what is needed on
// standard error (the screen is not started, so nothing on it can be lost).
bool can_show_forms() {
  const char* name = std::getenv("TERM");
  const std::string term = name != nullptr ? name : "";
  const char* needed =
      "It needs a full-screen terminal of 80 x 25 or more with cursor addressing;\n"
      "set TERM to its type (for example xterm-256color, screen, linux or vt220).\n";
  if (term.empty()) {
    std::fprintf(stderr, "The terminal type is not known: TERM is not set.\n%s", needed);
    return false;
  }
  int status = 0;
  if (setupterm(term.c_str(), STDOUT_FILENO, &status) != OK) {
    std::fprintf(stderr, "The terminal type \"%s\" is not known to terminfo.\n%s", term.c_str(),
                 needed);
    return false;
  }
  const char* cup = tigetstr(const_cast<char*>("cup"));
  const bool addressing = cup != nullptr && cup != kNotAString;
  const bool paper = tigetflag(const_cast<char*>("hc")) > 0;
  const bool unspecific = tigetflag(const_cast<char*>("gn")) > 0;
  del_curterm(cur_term);
  if (!addressing || paper || unspecific) {
    std::fprintf(stderr,
                 "The terminal type \"%s\" cannot show the forms: it has no cursor addressing.\n%s",
                 term.c_str(), needed);
    return false;
  }
  return true;
}

// How long a lone Esc waits for what may follow it: ESCDELAY from the environment, as in
// every curses program (a slow link sets it higher), else 25 ms.
int escape_delay_ms() {
  const char* env = std::getenv("ESCDELAY");
  if (!env || !*env) return kEscDelayMs;
  char* end = nullptr;
  const long ms = std::strtol(env, &end, 10);
  if (*end != '\0' || ms < 0 || ms > kMaxEscDelayMs) return kEscDelayMs;
  return static_cast<int>(ms);
}

// The curses key code of a kit key that curses has one for; 0 for the others.
int curses_code(int key) {
  switch (key) {
    case K_UP: return KEY_UP;
    case K_DOWN: return KEY_DOWN;
    case K_LEFT: return KEY_LEFT;
    case K_RIGHT: return KEY_RIGHT;
    case K_HOME: return KEY_HOME;
    case K_END: return KEY_END;
    case K_PGUP: return KEY_PPAGE;
    case K_PGDN: return KEY_NPAGE;
    case K_INSERT: return KEY_IC;
    case K_DELETE: return KEY_DC;
    case K_SHIFT_TAB: return KEY_BTAB;
    default: break;
  }
  if (key >= K_F1 && key <= K_F12) return KEY_F(key - K_F1 + 1);
  return 0;
}

chtype acs_of(LineGlyph g) {
  switch (g) {
    case LineGlyph::HLine: return ACS_HLINE;
    case LineGlyph::VLine: return ACS_VLINE;
    case LineGlyph::TopLeft: return ACS_ULCORNER;
    case LineGlyph::TopRight: return ACS_URCORNER;
    case LineGlyph::BottomLeft: return ACS_LLCORNER;
    case LineGlyph::BottomRight: return ACS_LRCORNER;
    case LineGlyph::TeeRight: return ACS_LTEE;
    case LineGlyph::TeeLeft: return ACS_RTEE;
    case LineGlyph::TeeDown: return ACS_TTEE;
    case LineGlyph::TeeUp: return ACS_BTEE;
    case LineGlyph::Cross: return ACS_PLUS;
    case LineGlyph::Block: return ACS_BLOCK;
    case LineGlyph::Board: return ACS_BOARD;
    case LineGlyph::Checker: return ACS_CKBOARD;
    case LineGlyph::None: break;
  }
  return 0;
}

// Whether the terminal names a line-drawing set of its own.
bool terminal_has_acs() {
  const char* acsc = tigetstr(const_cast<char*>("acsc"));
  return acsc != nullptr && acsc != kNotAString && *acsc != '\0';
}

}  // namespace

struct CursesTerminal::State {
  SCREEN* scr = nullptr;
  bool started = false;
  bool utf8 = false;
  bool acs = false;  // the terminal has a line-drawing set
  int esc_delay = kEscDelayMs;
  // Where the 80 x 25 screen starts on a larger terminal: centred.
  int top = 0;
  int left = 0;
  Colours colours = Colours::Mono;
  mmask_t old_mask = 0;
  Cell mirror[SCREEN_ROWS][SCREEN_COLS];
  CursorState cursor;
  bool small = false;
  int dead_reads = 0;
  bool button_down = false;                     // a press was reported and its release not yet seen
  int ctrl_keys[6] = {-1, -1, -1, -1, -1, -1};  // kLFT5 kRIT5 kHOM5 kEND5 kPRV5 kNXT5
  int quit_char = -1;                           // the terminal's, taken as Ctrl-C

  bool too_small() const { return LINES < SCREEN_ROWS || COLS < SCREEN_COLS; }

  void put_cell(int r, int c, const Cell& cell) {
    char32_t ch = cell.ch;
    attr_t attrs = A_NORMAL;
    if (ch < 32 || ch == 127) ch = U' ';
    if (!utf8) {
      const chtype line = acs ? acs_of(line_glyph(ch)) : 0;
      if (line) {
        ch = static_cast<char32_t>(line & A_CHARTEXT);
        attrs |= line & A_ATTRIBUTES;
      } else {
        ch = static_cast<char32_t>(ascii_fallback(ch));
      }
    } else if (ch >= 0x80 && wcwidth(static_cast<wchar_t>(ch)) != 1) {
      ch = U'?';  // a wide or zero-width character would shift the row
    }
    short pair = 0;
    const int fg = attr_fg(cell.att), bg = attr_bg(cell.att);
    switch (colours) {
      case Colours::Sixteen: pair = static_cast<short>(bg * 16 + fg); break;
      case Colours::Eight:
        pair = static_cast<short>((bg & 7) * 8 + (fg & 7));
        if (fg & 8) attrs |= A_BOLD;
        break;
      case Colours::Mono:
        if (bg != 0) attrs |= A_REVERSE;
        if (fg & 8) attrs |= A_BOLD;
        if (bg == 0 && (fg & 7) == 1) attrs |= A_UNDERLINE;
        break;
    }
    wchar_t w[2] = {static_cast<wchar_t>(ch), L'\0'};
    cchar_t cc;
    setcchar(&cc, w, attrs, pair, nullptr);
    mvwadd_wch(stdscr, top + r, left + c, &cc);  // ERR at the bottom-right corner is expected
  }

  void place_cursor() {
    if (cursor.visible && Screen::in_bounds(cursor.row, cursor.col)) {
      curs_set(1);
      wmove(stdscr, top + cursor.row, left + cursor.col);
    } else {
      curs_set(0);
    }
  }

  void repaint() {
    werase(stdscr);
    for (int r = 0; r < SCREEN_ROWS; ++r)
      for (int c = 0; c < SCREEN_COLS; ++c) put_cell(r, c, mirror[r][c]);
    place_cursor();
    wrefresh(stdscr);
  }

  void show_notice() {
    werase(stdscr);
    curs_set(0);
    const std::string l1 = "The terminal is too small.";
    const std::string l2 = "It needs 80 x 25 and is " + std::to_string(COLS) + " x " +
                           std::to_string(LINES) + ".";
    const std::string l3 = "Please make it larger.";
    const std::string* ls[] = {&l1, &l2, &l3};
    const int top = LINES > 3 ? (LINES - 3) / 2 : 0;
    for (int i = 0; i < 3; ++i) {
      const std::string& s = *ls[i];
      const int x = COLS > static_cast<int>(s.size()) ? (COLS - static_cast<int>(s.size())) / 2 : 0;
      mvwaddnstr(stdscr, top + i, x, s.c_str(), COLS > 0 ? COLS : 0);
    }
    wrefresh(stdscr);
  }

  // After a size change: the notice while too small, else the whole screen again.
  void resized() {
    small = too_small();
    top = small ? 0 : (LINES - SCREEN_ROWS) / 2;
    left = small ? 0 : (COLS - SCREEN_COLS) / 2;
    if (small) show_notice();
    else repaint();
  }

  int map_code(wint_t k) {
    switch (k) {
      case KEY_UP: return K_UP;
      case KEY_DOWN: return K_DOWN;
      case KEY_LEFT: return K_LEFT;
      case KEY_RIGHT: return K_RIGHT;
      case KEY_HOME: return K_HOME;
      case KEY_END: return K_END;
      case KEY_PPAGE: return K_PGUP;
      case KEY_NPAGE: return K_PGDN;
      case KEY_IC: return K_INSERT;
      case KEY_DC: return K_DELETE;
      case KEY_BACKSPACE: return K_BACKSPACE;
      case KEY_BTAB: return K_SHIFT_TAB;
      case KEY_ENTER: return K_ENTER;
      case KEY_FIND: return K_HOME;  // vt220: Find and Select stand where Home and End are
      case KEY_SELECT: return K_END;
      case KEY_A1: return K_HOME;
      case KEY_C1: return K_END;
      case KEY_A3: return K_PGUP;
      case KEY_C3: return K_PGDN;
      default: break;
    }
    if (k >= static_cast<wint_t>(KEY_F(1)) && k <= static_cast<wint_t>(KEY_F(12)))
      return K_F1 + static_cast<int>(k - KEY_F(1));
    static constexpr int kCtrl[6] = {K_CTRL_LEFT, K_CTRL_RIGHT, K_CTRL_HOME,
                                     K_CTRL_END,  K_CTRL_PGUP,  K_CTRL_PGDN};
    for (int i = 0; i < 6; ++i)
      if (ctrl_keys[i] > 0 && static_cast<wint_t>(ctrl_keys[i]) == k) return kCtrl[i];
    return K_NONE;
  }

  // Ctrl-C reaches the program as a key (the forms and menus ask before it ends), and so
  // does the quit character (Ctrl-\), as Ctrl-C: neither ends the program at once. Ctrl-S
  // and Ctrl-Q are keys too, not flow control. Ctrl-Z still suspends: curses gives the
  // terminal back, and on `fg` sets this mode again and draws the whole screen.
  void keys_not_signals() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    const cc_t quit = mode.c_cc[VQUIT];
    if (quit != _POSIX_VDISABLE && quit < 0x80 && quit != K_ESC) quit_char = quit;
    mode.c_cc[VINTR] = _POSIX_VDISABLE;
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0) def_prog_mode();
  }

  // The sequences of the common dialects, where terminfo does not name them for this TERM
  // as a key the kit knows (rxvt's entry calls its own Up "Ctrl-Shift-Up"). The ones without
  // a curses code are left to read_escape, which finds them in the same table.
  void define_common_keys() {
    for (const KeySequence& k : common_key_sequences()) {
      const std::string seq(k.bytes);
      const int now = key_defined(seq.c_str());
      if (now < 0 || (now > 0 && map_code(static_cast<wint_t>(now)) != K_NONE)) continue;
      const int code = curses_code(k.key);
      if (code) define_key(seq.c_str(), code);
      else if (now > 0) define_key(seq.c_str(), 0);  // forgotten, so read_escape sees it
    }
  }

  // The next byte typed within `timeout_ms`, or -1.
  static int next_byte(int timeout_ms) {
    wtimeout(stdscr, timeout_ms);
    const int ch = wgetch(stdscr);
    if (ch == ERR) return -1;
    if (ch > 0xFF) {
      ungetch(ch);  // a whole key: it is read next
      return -1;
    }
    return ch;
  }

  // Bytes read that belong to what comes next: they are read again, in their order.
  static void unget_bytes(const std::string& bytes) {
    for (auto b = bytes.rbegin(); b != bytes.rend(); ++b) ungetch(static_cast<unsigned char>(*b));
  }

  // The key a byte begins: itself, Enter, Backspace, Ctrl-C for the quit character, or with
  // the bytes after it Esc, an Alt key, a sequence curses did not match or a character
  // beyond ASCII. K_NONE: dropped, with a beep unless `beep` is cleared.
  int key_of_byte(int b, bool& beep) {
    beep = true;
    const int rest_wait_ms = std::max(2 * esc_delay, 100);
    if (b == K_ESC) {
      const EscapeRead got = read_escape(next_byte, rest_wait_ms);
      unget_bytes(got.left_over);
      beep = got.beep;
      return got.key;
    }
    if (b == quit_char) return K_CTRL_C;
    if (b >= 0x80 && utf8) {
      const CharRead got = read_utf8_key(b, next_byte, rest_wait_ms);
      unget_bytes(got.left_over);
      return got.key;
    }
    if (b >= 0x80) {
      const wint_t ch = btowc(b);  // a character of the locale's own single-byte set
      return ch == WEOF ? K_NONE : static_cast<int>(ch);
    }
    switch (b) {
      case '\r':
      case '\n': return K_ENTER;
      case 127:
      case 8: return K_BACKSPACE;
      default: return b;
    }
  }

  void find_ctrl_keys() {
    static const char* const kNames[6] = {"kLFT5", "kRIT5", "kHOM5", "kEND5", "kPRV5", "kNXT5"};
    for (int i = 0; i < 6; ++i) {
      char* s = tigetstr(const_cast<char*>(kNames[i]));
      if (s && s != kNotAString) ctrl_keys[i] = key_defined(s);
    }
  }
};

CursesTerminal::CursesTerminal() : st_(std::make_unique<State>()) {}

CursesTerminal::~CursesTerminal() { CursesTerminal::stop(); }

bool CursesTerminal::start() {
  State& s = *st_;
  if (s.started) return true;
  std::setlocale(LC_ALL, "");
  const char* cs = nl_langinfo(CODESET);
  s.utf8 = cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "This program needs a terminal for its input and output.\n");
    return false;
  }
  if (!can_show_forms()) return false;
  s.scr = newterm(nullptr, stdout, stdin);
  if (!s.scr) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "Cannot use the terminal type \"%s\".\n", term ? term : "");
    return false;
  }
  set_term(s.scr);
  s.started = true;
  s.esc_delay = escape_delay_ms();
  set_escdelay(s.esc_delay);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  curs_set(0);
  s.keys_not_signals();

  s.acs = terminal_has_acs();
  s.colours = Colours::Mono;
  if (has_colors() && start_color() == OK) {
    // Pair bg * n + fg; pair 0 is fixed by curses, which only costs black on black.
    if (COLORS >= 16 && COLOR_PAIRS >= 256) {
      s.colours = Colours::Sixteen;
      for (int bg = 0; bg < 16; ++bg)
        for (int fg = 0; fg < 16; ++fg)
          if (bg || fg)
            init_pair(static_cast<short>(bg * 16 + fg), curses_colour(fg), curses_colour(bg));
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
      s.colours = Colours::Eight;
      for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg)
          if (bg || fg)
            init_pair(static_cast<short>(bg * 8 + fg), curses_colour(fg), curses_colour(bg));
    }
  }
  mouseinterval(0);
  mousemask(
      BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED,
      &s.old_mask);
  s.find_ctrl_keys();
  s.define_common_keys();
  s.resized();
  return true;
}

void CursesTerminal::stop() {
  State& s = *st_;
  if (!s.started) return;
  s.started = false;
  mousemask(s.old_mask, nullptr);
  curs_set(1);
  endwin();
  delscreen(s.scr);
  s.scr = nullptr;
}

void CursesTerminal::emergency_stop() {
  State& s = *st_;
  if (!s.started) return;
  s.started = false;
  endwin();
}

KeyEvent CursesTerminal::read_key(int timeout_ms) {
  State& s = *st_;
  if (!s.started) return KeyEvent{K_ESC, {}};
  for (;;) {
    wtimeout(stdscr, s.small ? -1 : timeout_ms);
    const int ch = wgetch(stdscr);
    if (ch == ERR) {
      if (timeout_ms >= 0 && !s.small) return KeyEvent{K_TIMEOUT, {}};
      if (++s.dead_reads >= kDeadReads) {
        // Input is gone for good: leave as on a hang-up.
        std::raise(SIGHUP);
        return KeyEvent{K_ESC, {}};
      }
      continue;
    }
    s.dead_reads = 0;
    if (ch == KEY_RESIZE) {
      s.resized();
      continue;
    }
    if (s.small) continue;  // nothing is typed into a screen that cannot be seen
    if (ch > 0xFF) {
      if (ch == KEY_MOUSE) {
        MEVENT me;
        if (getmouse(&me) != OK) continue;
        // A press is the click. When press and release arrive in one burst, curses reports
        // only the release: then the release is the click.
        const bool pressed = me.bstate & BUTTON1_PRESSED;
        const bool released = me.bstate & (BUTTON1_RELEASED | BUTTON1_CLICKED);
        const bool swallowed = released && (!s.button_down || (me.bstate & BUTTON1_CLICKED));
        if (pressed) s.button_down = true;
        if (released) s.button_down = false;
        const MouseEvent where{me.y - s.top, me.x - s.left};
        if (!Screen::in_bounds(where.row, where.col)) continue;
        if (pressed || swallowed) return KeyEvent{K_MOUSE_CLICK, where};
        if (me.bstate & BUTTON4_PRESSED) return KeyEvent{K_WHEEL_UP, where};
        if (me.bstate & BUTTON5_PRESSED) return KeyEvent{K_WHEEL_DOWN, where};
        continue;
      }
      const int k = s.map_code(static_cast<wint_t>(ch));
      if (k != K_NONE) return KeyEvent{k, {}};
      ::beep();  // a key of the terminal's that the kit has no use for
      continue;
    }
    // An unknown or cut sequence, or bytes that are no character: never taken as Esc or as
    // the keys they are made of.
    bool beep = true;
    const int k = s.key_of_byte(ch, beep);
    if (k != K_NONE) return KeyEvent{k, {}};
    if (beep) ::beep();
  }
}

void CursesTerminal::draw(const std::vector<CellUpdate>& cells, const CursorState& cursor) {
  State& s = *st_;
  for (const CellUpdate& u : cells)
    if (Screen::in_bounds(u.row, u.col)) s.mirror[u.row][u.col] = u.cell;
  s.cursor = cursor;
  if (!s.started || s.small) return;
  for (const CellUpdate& u : cells)
    if (Screen::in_bounds(u.row, u.col)) s.put_cell(u.row, u.col, u.cell);
  s.place_cursor();
  wrefresh(stdscr);
}

void CursesTerminal::beep() {
  if (st_->started) ::beep();
}

bool CursesTerminal::has_colours() const { return st_->colours != Colours::Mono; }
bool CursesTerminal::utf8() const { return st_->utf8; }
int CursesTerminal::rows() const { return st_->started ? LINES : 0; }
int CursesTerminal::cols() const { return st_->started ? COLS : 0; }

}  // namespace kit
