#pragma once
// How the program speaks to the user besides its forms: the error window of the current
// form (Error) and its status line (the message window).
#include <functional>

namespace kit {
struct Form;
struct Window;
}  // namespace kit

// Formats the text printf-style (cut at 79 characters) and has the current form show it in
// its error window, with a beep, the next time it waits for a key.
void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports a failure where the user sees it: through Error when `fmp` is a data form that
// goes on; in a pop-up that waits for a key from a menu (whose loop shows no error window)
// or from a form being left by Esc (which ends without showing its error window again).
void report_failure(kit::Form* fmp, const char* text);

// A pop-up in the error attribute with `text`, until a key.
void error_popup(const char* text);

// When a status-line message gives the line back.
enum class LineBack {
  AtOnce,            // right after showing the text
  AfterKey,          // after one key
  AfterNested,       // after `nested` has run (a form run while the text stands)
  UntilCursorMoves,  // a line that was on screen keeps the text until the form writes the
                     // next item's message there; one that was off screen goes off at once
  UntilNextKey,      // the text stands on the screen's last row until the next key, also when
                     // the form has gone by then (what a form did before it closed)
  UntilKeyTaken      // as UntilNextKey, for a text that asks for a key: that key only takes
                     // the text down
};

// Shows `text` on the message line of `fmp` and gives the line back as `back` says: a
// message window that was off screen goes off screen again; one that was on screen gets the
// current item's message back.
void status_message(kit::Form* fmp, const char* text, LineBack back,
                    const std::function<void()>& nested = {});

// Gives the message line of `fmp` back without showing a text: the current item's message
// is written back when the window is on screen; otherwise it stays off screen.
void give_line_back(kit::Form* fmp);

// A status-line message held while the caller works: shown on construction, given back by
// give_back() or at the end of its scope. A form without a message window (a menu) gets a
// message line on the last screen row for the time.
class StatusLine {
 public:
  StatusLine(kit::Form* fmp, const char* text);
  ~StatusLine();
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // Writes another text on the line, from its start.
  void replace(const char* text);
  // Leaves the text on a line that was on screen, for the form to overwrite when the cursor
  // moves on; a line that was off screen is given back.
  void leave_standing();
  void give_back();

 private:
  kit::Form* fmp_;
  kit::Window* w_ = nullptr;
  bool own_window_ = false;
  bool was_on_screen_ = false;
  bool given_back_ = false;
};
