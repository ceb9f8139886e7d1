/*
 * Holds the one message line at the foot of the screen. note_until_key stores the text, show_note
 * puts it in a window, and take_note_down clears both and tells whether the note claimed the key.
 */
#include "kit/note_line.hpp"

#include "kit/attributes.hpp"
#include "kit/screen.hpp"
#include "kit/window.hpp"
#include "note_line_internal.hpp"

namespace kit {

namespace {

std::string g_note;
NoteKey g_note_key = NoteKey::HandledAsUsual;
Window* g_note_window = nullptr;

}  // namespace

void note_until_key(std::string_view text, NoteKey key) {
  g_note.assign(text.substr(0, SCREEN_COLS));
  g_note_key = key;
  // A note already on screen is rewritten in its own window, as show_note does nothing while one
  // is up.
  if (g_note_window) {
    g_note_window->clear();
    g_note_window->put_text(0, 0, g_note);
  }
}

const std::string& note_text() { return g_note; }

bool note_takes_key() { return !g_note.empty() && g_note_key == NoteKey::Taken; }

void show_note() {
  if (g_note.empty() || g_note_window) return;
  g_note_window = wn_def(SCREEN_ROWS - 1, 0, 1, SCREEN_COLS, LA_MESSAGE, nullptr);
  if (!g_note_window) return;
  g_note_window->put_text(0, 0, g_note);
  g_note_window->up();
}

bool take_note_down() {
  g_note.clear();
  // A note that was never shown takes no key, whatever g_note_key says.
  if (!g_note_window) return false;
  g_note_window->down();
  wn_free(g_note_window);
  g_note_window = nullptr;
  return g_note_key == NoteKey::Taken;
}

void note_dismiss() { take_note_down(); }

}  // namespace kit
