#pragma once
// The escape sequences that terminals in common use send for the kit's keys, and the reading
// of what follows an Esc. Terminfo describes only the terminal named in TERM, which over ssh
// or inside tmux is often not the one typed at; these are known besides it.
#include <functional>
#include <span>
#include <string_view>

namespace kit {

struct KeySequence {
  std::string_view bytes;  // Esc included
  int key;                 // a kit key code
};

// xterm (both cursor modes), PuTTY, rxvt, the Linux console, vt100 and vt220.
std::span<const KeySequence> common_key_sequences();

// The kit key a whole sequence stands for; K_NONE when it is none of the known ones.
int key_of_sequence(std::string_view bytes);

struct EscapeRead {
  int key;             // K_ESC, an Alt key, a known key, or K_NONE: unknown or cut (beep)
  int left_over = -1;  // a character read that belongs to what comes next, or -1
};

// Reads what follows an Esc. `next(timeout_ms)` gives the next character typed, or -1 when
// none came in that time. What came with the Esc is asked for at once (the escape delay has
// passed by then); the rest of a sequence once begun gets `rest_wait_ms` a character.
EscapeRead read_escape(const std::function<int(int)>& next, int rest_wait_ms);

}  // namespace kit
