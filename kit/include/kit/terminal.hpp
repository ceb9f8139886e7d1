#pragma once
// The terminal the kit's screen is shown on and its keys come from. CursesTerminal drives a
// real terminal through ncursesw; ScriptTerminal serves tests: keys from a queue, and the
// cells it was sent kept as text and attributes.
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/keys.hpp"
#include "kit/screen.hpp"

namespace kit {

struct KeyEvent {
  int key = K_NONE;
  MouseEvent mouse;  // for mouse keys
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Take the terminal over; false when that is impossible (nothing is left changed).
  virtual bool start() = 0;
  // Give the terminal back as it was. Safe to call more than once.
  virtual void stop() = 0;
  // The last-ditch restore of a signal handler: no allocation, no locks.
  virtual void emergency_stop() { stop(); }
  // Waits for a key: for ever when timeout_ms < 0, else returns K_TIMEOUT after that time.
  virtual KeyEvent read_key(int timeout_ms) = 0;
  // Shows the given cells and puts the cursor.
  virtual void draw(const std::vector<CellUpdate>& cells, const CursorState& cursor) = 0;
  virtual void beep() = 0;
  virtual bool has_colours() const = 0;
  // Whether characters beyond ASCII can be shown (a UTF-8 locale).
  virtual bool utf8() const = 0;
  virtual int rows() const = 0;
  virtual int cols() const = 0;
  // Whether no key can come any more. The kit then closes every form and menu, as after an
  // interrupt that asked for it (closing_all), and still reads such a terminal: it answers
  // at once.
  virtual bool input_ended() const { return false; }
};

// ncursesw: locale from the environment, keypad and terminfo keys and the common dialects
// besides (an unknown or cut sequence, or bytes that are no character of the locale, beep
// and are dropped; the terminal's control strings are dropped quietly; Esc with a letter is
// Alt), an Esc delay of 25 ms or ESCDELAY, the interrupt and quit characters as Ctrl-C
// rather than signals, flow control off, the mouse where the terminal reports it, 16
// colours (or 8 + bold), monochrome with reverse and bold, the terminal's line-drawing set
// where the locale takes no UTF-8. A terminal smaller than 80 x 25 shows a notice until it
// is made large enough; a larger one shows the screen centred.
class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  bool start() override;
  void stop() override;
  void emergency_stop() override;
  KeyEvent read_key(int timeout_ms) override;
  void draw(const std::vector<CellUpdate>& cells, const CursorState& cursor) override;
  void beep() override;
  bool has_colours() const override;
  bool utf8() const override;
  int rows() const override;
  int cols() const override;

 private:
  struct State;
  std::unique_ptr<State> st_;
};

// What a ScriptTerminal throws when the code under test goes on reading past the end of its
// script even after every form and menu was closed: its message says where the script ran out.
class ScriptRanOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptTerminal : public Terminal {
 public:
  // After this many reads past the end of the script (Esc, or a timed-out wait) the input has
  // ended: the code under test does not stop on Esc, and the kit closes every form and menu.
  // A reader that goes on reading as many again gets ScriptRanOut.
  static constexpr int kExhaustedLimit = 1000;

  explicit ScriptTerminal(bool utf8 = true, bool colours = true);

  // The script.
  void push_key(int key);
  void push_keys(std::initializer_list<int> keys);
  void push_text(std::string_view utf8_text);  // one key per character
  void push_click(int row, int col);
  void push_wheel(bool up, int row = 0, int col = 0);
  // Runs `check` when the reader gets to this point of the script (the screen has been
  // flushed by then if the reader is ki()).
  void push_check(std::function<void()> check);
  std::size_t pending_keys() const;
  std::size_t pending_checks() const;  // checks the reader has not got to yet
  void clear_script();                 // drops what the reader has not got to
  // Reads past the end of the script; each returned Esc.
  int exhausted_reads() const { return exhausted_; }
  // "the key script ran out at key N in form F" for the first read past the end, with the
  // place as `place` names it when set; "" while the script has not run out.
  const std::string& ran_out() const { return ran_out_; }
  // Names where the reader is ("in form NAME") for the message when the script runs out.
  void set_place(std::function<std::string()> place) { place_ = std::move(place); }
  int timeouts() const { return timeouts_; }

  // What the terminal shows.
  std::string line(int row) const;  // 80 cells as UTF-8, trailing blanks kept
  std::string text() const;         // all rows, trailing blanks cut, joined with '\n'
  char32_t char_at(int row, int col) const;
  Attr attr_at(int row, int col) const;
  std::vector<Attr> attr_row(int row) const;
  // Row and column of the first occurrence of `utf8_text` on one row; {-1, -1} if none.
  struct Pos {
    int row, col;
  };
  Pos find(std::string_view utf8_text) const;
  const CursorState& cursor() const { return cursor_; }

  // What it was sent.
  int draw_calls() const { return draws_; }
  std::size_t last_draw_cells() const { return last_cells_; }
  std::size_t total_cells() const { return total_cells_; }
  int beeps() const { return beeps_; }
  int starts() const { return starts_; }
  int stops() const { return stops_; }
  bool running() const { return running_; }

  // Test control of what the terminal reports.
  void set_colours(bool colours) { colours_ = colours; }
  void set_utf8(bool utf8) { utf8_ = utf8; }
  void set_start_fails(bool fails) { start_fails_ = fails; }
  // Called on stop and on an emergency stop (for tests of the signal path).
  void on_stop(std::function<void()> fn) { on_stop_ = std::move(fn); }

  bool start() override;
  void stop() override;
  KeyEvent read_key(int timeout_ms) override;
  void draw(const std::vector<CellUpdate>& cells, const CursorState& cursor) override;
  void beep() override { ++beeps_; }
  bool has_colours() const override { return colours_; }
  bool utf8() const override { return utf8_; }
  int rows() const override { return SCREEN_ROWS; }
  int cols() const override { return SCREEN_COLS; }
  bool input_ended() const override {
    return exhausted_ >= kExhaustedLimit || timeouts_ >= kExhaustedLimit;
  }

 private:
  struct Entry {
    KeyEvent ev;
    std::function<void()> check;
  };
  std::string ran_out_message() const;
  [[noreturn]] void give_up() const;

  std::deque<Entry> script_;
  Cell cells_[SCREEN_ROWS][SCREEN_COLS];
  CursorState cursor_;
  bool utf8_;
  bool colours_;
  bool start_fails_ = false;
  bool running_ = false;
  int exhausted_ = 0;
  int timeouts_ = 0;
  int keys_read_ = 0;
  std::string ran_out_;
  std::function<std::string()> place_;
  int draws_ = 0;
  std::size_t last_cells_ = 0;
  std::size_t total_cells_ = 0;
  int beeps_ = 0;
  int starts_ = 0;
  int stops_ = 0;
  std::function<void()> on_stop_;
};

// UTF-8 helpers shared by the terminals and the window writer.
std::string utf8_encode(char32_t ch);
// Decodes one character at `pos` and moves `pos` past it. A byte that does not start a
// valid sequence is taken as a code-page-437 character.
char32_t utf8_next(std::string_view text, std::size_t& pos);

}  // namespace kit
