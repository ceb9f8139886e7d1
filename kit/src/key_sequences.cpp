#include "key_sequences.hpp"

#include <string>

#include "kit/keys.hpp"

namespace kit {

namespace {

constexpr KeySequence kSequences[] = {
    // Cursor keys: normal mode (CSI) and application mode (SS3), every dialect.
    {"\033[A", K_UP},
    {"\033[B", K_DOWN},
    {"\033[C", K_RIGHT},
    {"\033[D", K_LEFT},
    {"\033OA", K_UP},
    {"\033OB", K_DOWN},
    {"\033OC", K_RIGHT},
    {"\033OD", K_LEFT},
    // Home and End: xterm in both modes; the Linux console, PuTTY, screen and vt220 (Find,
    // Select); rxvt.
    {"\033[H", K_HOME},
    {"\033[F", K_END},
    {"\033OH", K_HOME},
    {"\033OF", K_END},
    {"\033[1~", K_HOME},
    {"\033[4~", K_END},
    {"\033[7~", K_HOME},
    {"\033[8~", K_END},
    {"\033[2~", K_INSERT},
    {"\033[3~", K_DELETE},
    {"\033[5~", K_PGUP},
    {"\033[6~", K_PGDN},
    {"\033[Z", K_SHIFT_TAB},
    // F1-F4: xterm, vt100 and vt220 (PF1-PF4); PuTTY and rxvt.
    {"\033OP", K_F1},
    {"\033OQ", K_F2},
    {"\033OR", K_F3},
    {"\033OS", K_F4},
    {"\033[11~", K_F1},
    {"\033[12~", K_F2},
    {"\033[13~", K_F3},
    {"\033[14~", K_F4},
    // F1-F5 of the Linux console.
    {"\033[[A", K_F1},
    {"\033[[B", K_F2},
    {"\033[[C", K_F3},
    {"\033[[D", K_F4},
    {"\033[[E", K_F5},
    // F5-F12, the same everywhere.
    {"\033[15~", K_F5},
    {"\033[17~", K_F6},
    {"\033[18~", K_F7},
    {"\033[19~", K_F8},
    {"\033[20~", K_F9},
    {"\033[21~", K_F10},
    {"\033[23~", K_F11},
    {"\033[24~", K_F12},
    // Ctrl with the cursor keys: xterm, then rxvt.
    {"\033[1;5D", K_CTRL_LEFT},
    {"\033[1;5C", K_CTRL_RIGHT},
    {"\033[1;5H", K_CTRL_HOME},
    {"\033[1;5F", K_CTRL_END},
    {"\033[5;5~", K_CTRL_PGUP},
    {"\033[6;5~", K_CTRL_PGDN},
    {"\033Od", K_CTRL_LEFT},
    {"\033Oc", K_CTRL_RIGHT},
    {"\033[7^", K_CTRL_HOME},
    {"\033[8^", K_CTRL_END},
    {"\033[5^", K_CTRL_PGUP},
    {"\033[6^", K_CTRL_PGDN},
};

// Longer than every known sequence: a longer one is only counted, not kept.
constexpr std::size_t kLongestKept = 16;

bool is_final_byte(int ch) { return ch >= 0x40 && ch <= 0x7E; }

std::string byte(int ch) { return std::string(1, static_cast<char>(ch)); }

// CSI: parameters and intermediates up to a final byte. The Linux console's F1-F5 have a
// second '[' before theirs.
EscapeRead read_csi(const std::function<int(int)>& next, int rest_wait_ms) {
  std::string seq = "\033[";
  bool too_long = false;
  for (;;) {
    const int ch = next(rest_wait_ms);
    if (ch < 0) return {K_NONE};                             // cut
    if (ch >= 0x80 || ch < 0x20) return {K_NONE, byte(ch)};  // not part of a sequence
    if (seq.size() < kLongestKept) seq.push_back(static_cast<char>(ch));
    else too_long = true;
    const bool linux_prefix = seq == "\033[[";
    if (is_final_byte(ch) && !linux_prefix) return {too_long ? K_NONE : key_of_sequence(seq)};
  }
}

// The body of an OSC, DCS, APC or PM up to its end: ST (Esc \), or BEL, which xterm takes
// for ST too. An Esc with anything else begins a new sequence: the string was cut. `ch` is
// the body's first byte.
EscapeRead skip_control_string(int ch, const std::function<int(int)>& next, int rest_wait_ms) {
  for (;; ch = next(rest_wait_ms)) {
    if (ch < 0) return {K_NONE};  // cut
    if (ch == '\a') return {K_NONE, {}, false};
    if (ch != K_ESC) continue;
    const int after = next(rest_wait_ms);
    if (after == '\\') return {K_NONE, {}, false};
    return {K_NONE, after < 0 ? byte(K_ESC) : byte(K_ESC) + byte(after)};
  }
}

}  // namespace

std::span<const KeySequence> common_key_sequences() { return kSequences; }

int key_of_sequence(std::string_view bytes) {
  for (const KeySequence& s : kSequences)
    if (s.bytes == bytes) return s.key;
  return K_NONE;
}

EscapeRead read_escape(const std::function<int(int)>& next, int rest_wait_ms) {
  const int first = next(0);
  if (first < 0) return {K_ESC};
  if (first == K_ESC) return {K_ESC, byte(K_ESC)};  // two Escs: the second starts what follows
  switch (first) {
    case '[': return read_csi(next, rest_wait_ms);
    case ']':
    case '_':
    case '^': return skip_control_string(next(rest_wait_ms), next, rest_wait_ms);
    case 'P': {
      // A DCS comes in one piece; a typed Alt-P has nothing after it yet.
      const int ch = next(0);
      if (ch < 0) return {K_ALT('P')};
      if (ch == K_ESC) return {K_ALT('P'), byte(ch)};
      return skip_control_string(ch, next, rest_wait_ms);
    }
    case 'O': {
      // SS3 and one character; alone it is Alt-O.
      const int ch = next(rest_wait_ms);
      if (ch < 0) return {K_ALT('O')};
      if (ch >= 0x80 || ch < 0x20) return {K_NONE, byte(ch)};
      std::string seq = "\033O";
      seq.push_back(static_cast<char>(ch));
      return {key_of_sequence(seq)};
    }
    default: break;
  }
  if (first < 0x80 && K_ALT(static_cast<char>(first)) != K_NONE)
    return {K_ALT(static_cast<char>(first))};
  // Alt with a character beyond ASCII: the character stays a key.
  if (first >= 0x80) return {K_NONE, byte(first)};
  return {K_NONE};
}

}  // namespace kit
