/*
 * Waits for keys and names them for display. ki_wait brings the screen up to date, reads through
 * read_terminal_key, and records the key in _ki_last and a mouse key's details in g_mouse.
 */
#include <string>

#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "note_line_internal.hpp"

namespace kit {

namespace {
// Changed only by mouse keys, so it still holds the last mouse event after other keys.
MouseEvent g_mouse;
}

int ki() { return ki_wait(-1); }

int ki_wait(int timeout_ms) {
  refresh();
  Terminal* t = current_terminal();
  if (!t || !kit_running()) {
    // Without a terminal nothing can be typed; Esc lets every loop end.
    _ki_last = K_ESC;
    return K_ESC;
  }
  KeyEvent ev;
  // The note must be drawn before the wait. When take_note_down reports true, the key just read is
  // used up and another is awaited, with the full timeout again.
  do {
    show_note();
    refresh();
    ev = read_terminal_key(*t, timeout_ms);
    // A timeout leaves the note up and _ki_last as it was.
    if (ev.key == K_TIMEOUT) return K_TIMEOUT;
  } while (take_note_down());
  if (is_mouse_key(ev.key)) g_mouse = ev.mouse;
  _ki_last = ev.key;
  return ev.key;
}

MouseEvent last_mouse() { return g_mouse; }

std::string key_name(int key) {
  switch (key) {
    case K_NONE: return "none";
    case K_BACKSPACE: return "Backspace";
    case K_TAB: return "Tab";
    case K_ENTER: return "Enter";
    case K_ESC: return "Esc";
    case K_SPACE: return "Space";
    case K_SHIFT_TAB: return "Shift-Tab";
    case K_UP: return "Up";
    case K_DOWN: return "Down";
    case K_LEFT: return "Left";
    case K_RIGHT: return "Right";
    case K_HOME: return "Home";
    case K_END: return "End";
    case K_PGUP: return "PgUp";
    case K_PGDN: return "PgDn";
    case K_INSERT: return "Insert";
    case K_DELETE: return "Delete";
    case K_CTRL_HOME: return "Ctrl-Home";
    case K_CTRL_END: return "Ctrl-End";
    case K_CTRL_PGUP: return "Ctrl-PgUp";
    case K_CTRL_PGDN: return "Ctrl-PgDn";
    case K_CTRL_LEFT: return "Ctrl-Left";
    case K_CTRL_RIGHT: return "Ctrl-Right";
    case K_MOUSE_CLICK: return "Click";
    case K_WHEEL_UP: return "WheelUp";
    case K_WHEEL_DOWN: return "WheelDown";
    case K_TIMEOUT: return "timeout";
    default: break;
  }
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on chains of operator+ here.
  std::string name;
  if (alt_char(key) != 0) {
    name = "Alt-";
    name.push_back(alt_char(key));
  } else if (key >= K_F1 && key <= K_F12) {
    // Relies on the function keys having consecutive codes: K_F1 + 4 gives "F5".
    name = "F";
    name += std::to_string(key - K_F1 + 1);
  } else if (key > 0 && key < 32) {
    // Code 1 gives "Ctrl-A" and 26 gives "Ctrl-Z". Control codes with names of their own, such as
    // Esc, have already returned from the switch.
    name = "Ctrl-";
    name.push_back(static_cast<char>('A' + key - 1));
  } else if (is_char_key(key)) {
    name.push_back('\'');
    name += utf8_encode(static_cast<char32_t>(key));
    name.push_back('\'');
  } else {
    name = "key ";
    name += std::to_string(key);
  }
  return name;
}

}  // namespace kit
