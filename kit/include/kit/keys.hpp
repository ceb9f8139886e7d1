#pragma once
// Key codes, mouse events and the keyboard read.
//
// A printable character is its own Unicode code point, one key however many bytes the
// terminal sent it in (bytes that are no character of the locale are no key: a beep); control
// keys are their ASCII codes (Esc is 27, Ctrl-A is 1); every other key has a code above the
// Unicode range. The control strings a terminal sends in answer to a query are no keys.
#include <string>

namespace kit {

enum Key : int {
  K_NONE = 0,
  K_CTRL_C = 3,  // also the terminal's quit character (Ctrl-\), which ends nothing by itself
  K_BACKSPACE = 8,
  K_TAB = 9,
  K_ENTER = 13,
  K_ESC = 27,
  K_SPACE = 32,

  K_SPECIAL = 0x110000,  // first code above Unicode
  K_SHIFT_TAB,
  K_UP,
  K_DOWN,
  K_LEFT,
  K_RIGHT,
  K_HOME,
  K_END,
  K_PGUP,
  K_PGDN,
  K_INSERT,
  K_DELETE,
  K_F1,
  K_F2,
  K_F3,
  K_F4,
  K_F5,
  K_F6,
  K_F7,
  K_F8,
  K_F9,
  K_F10,
  K_F11,
  K_F12,
  K_CTRL_HOME,
  K_CTRL_END,
  K_CTRL_PGUP,
  K_CTRL_PGDN,
  K_CTRL_LEFT,
  K_CTRL_RIGHT,

  // Alt + a letter or a digit (the terminal sends Esc and the character); K_ALT('q').
  K_ALT_A = 0x110040,
  K_ALT_B,
  K_ALT_C,
  K_ALT_D,
  K_ALT_E,
  K_ALT_F,
  K_ALT_G,
  K_ALT_H,
  K_ALT_I,
  K_ALT_J,
  K_ALT_K,
  K_ALT_L,
  K_ALT_M,
  K_ALT_N,
  K_ALT_O,
  K_ALT_P,
  K_ALT_Q,
  K_ALT_R,
  K_ALT_S,
  K_ALT_T,
  K_ALT_U,
  K_ALT_V,
  K_ALT_W,
  K_ALT_X,
  K_ALT_Y,
  K_ALT_Z,
  K_ALT_0,
  K_ALT_1,
  K_ALT_2,
  K_ALT_3,
  K_ALT_4,
  K_ALT_5,
  K_ALT_6,
  K_ALT_7,
  K_ALT_8,
  K_ALT_9,

  K_MOUSE_CLICK = 0x110100,  // left button; where: last_mouse()
  K_WHEEL_UP,
  K_WHEEL_DOWN,

  K_TIMEOUT = -1,  // ki_wait: no key within the time
};

constexpr int K_F(int n) { return K_F1 + n - 1; }  // K_F(1) .. K_F(12)

// The Alt key of a letter (either case) or a digit; K_NONE for any other character.
constexpr int K_ALT(char ch) {
  if (ch >= 'a' && ch <= 'z') return K_ALT_A + (ch - 'a');
  if (ch >= 'A' && ch <= 'Z') return K_ALT_A + (ch - 'A');
  if (ch >= '0' && ch <= '9') return K_ALT_0 + (ch - '0');
  return K_NONE;
}
// The character of an Alt key (an upper-case letter or a digit); 0 for any other key.
constexpr char alt_char(int key) {
  if (key >= K_ALT_A && key <= K_ALT_Z) return static_cast<char>('A' + (key - K_ALT_A));
  if (key >= K_ALT_0 && key <= K_ALT_9) return static_cast<char>('0' + (key - K_ALT_0));
  return 0;
}

// A character key that can go into a text (not a control code, not a special key).
constexpr bool is_char_key(int key) { return key >= 32 && key != 127 && key < K_SPECIAL; }
constexpr bool is_mouse_key(int key) {
  return key == K_MOUSE_CLICK || key == K_WHEEL_UP || key == K_WHEEL_DOWN;
}

// Where the last mouse event happened, in screen rows and columns from 0.
struct MouseEvent {
  int row = -1;
  int col = -1;
};

// The last key that ki() or ki_wait() read (mouse events included).
inline int _ki_last = K_NONE;

// Sends the changed cells to the terminal, then waits for one key and returns it.
int ki();
// The same, but gives up after `timeout_ms` milliseconds with K_TIMEOUT (which does not
// change _ki_last). A negative time waits for ever.
int ki_wait(int timeout_ms);

MouseEvent last_mouse();

// A short readable name ("Esc", "F10", "Shift-Tab", "'a'") for messages and test output.
std::string key_name(int key);

}  // namespace kit
