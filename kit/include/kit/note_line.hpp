#pragma once
// A note on the screen's last row until the next key: what the program has just done, said
// where the user sees it, also when the form it was done in has gone.
#include <string>
#include <string_view>

namespace kit {

// What becomes of the key that takes a note down.
enum class NoteKey {
  HandledAsUsual,  // the key then does what it would have done without the note
  Taken            // the note asks for a key: the key only takes it down
};

// Shows `text` (cut to the screen's width) in the message attribute the next time the
// keyboard is read, over whatever stands on that row, and takes it down with the next key,
// which `key` says what becomes of. A later note replaces one not yet taken down.
void note_until_key(std::string_view text, NoteKey key = NoteKey::HandledAsUsual);

// The note waiting or shown; empty: none.
const std::string& note_text();
// Whether there is a note that will take the next key.
bool note_takes_key();
// Takes the note down as the next key would, for a caller that drives the program's
// functions without the keyboard loop (a model of the user's steps).
void note_dismiss();

}  // namespace kit
