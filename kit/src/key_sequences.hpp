#pragma once
// The escape sequences that terminals in common use send for the kit's keys, and the reading
// of what follows an Esc. Terminfo describes only the terminal named in TERM, which over ssh
// or inside tmux is often not the one typed at; these are known besides it.
#include <functional>
#include <span>
#include <string>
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
  int key;                     // K_ESC, an Alt key, a known key, or K_NONE: dropped
  std::string left_over = {};  // bytes read that belong to what comes next
  bool beep = true;            // with K_NONE: an unknown or cut sequence; not for a control string
};

// Reads what follows an Esc. `next(timeout_ms)` gives the next byte typed, or -1 when none
// came in that time. What came with the Esc is asked for at once (the escape delay has passed
// by then); the rest of a sequence once begun gets `rest_wait_ms` a byte. A CSI is read to
// its final byte however long it is. The control strings a terminal sends in answer to a
// query (OSC, DCS, APC and PM, up to BEL or ST) are read whole and dropped without a beep;
// Esc P with nothing after it at once is Alt-P.
EscapeRead read_escape(const std::function<int(int)>& next, int rest_wait_ms);

}  // namespace kit
