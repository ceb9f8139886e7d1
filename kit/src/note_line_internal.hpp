#pragma once
// The keyboard's side of the note line (kit/note_line.hpp).
namespace kit {

// Before a key is read: the waiting note goes on screen.
void show_note();
// After a key, and when the kit stops: the note goes. True when the note shown asked for a
// key, which it then takes.
bool take_note_down();

}  // namespace kit
