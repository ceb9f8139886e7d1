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

// The longest sequence read before it counts as unknown.
constexpr std::size_t kMaxSequence = 16;

bool is_final_byte(int ch) { return ch >= 0x40 && ch <= 0x7E; }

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
  if (first == K_ESC) return {K_ESC, K_ESC};  // two Escs: the second starts what follows
  std::string seq = "\033";
  seq.push_back(static_cast<char>(first));
  if (first == 'O') {
    // SS3 and one character; alone it is Alt-O.
    const int ch = next(rest_wait_ms);
    if (ch < 0) return {K_ALT('O')};
    if (ch >= 0x80 || ch < 0x20) return {K_NONE, ch};
    seq.push_back(static_cast<char>(ch));
    return {key_of_sequence(seq)};
  }
  if (first != '[') {
    if (first < 0x80 && K_ALT(static_cast<char>(first)) != K_NONE)
      return {K_ALT(static_cast<char>(first))};
    return {K_NONE};
  }
  // CSI: parameters and intermediates up to a final character. The Linux console's F1-F5
  // have a second '[' before theirs.
  for (;;) {
    const int ch = next(rest_wait_ms);
    if (ch < 0) return {K_NONE};                       // cut
    if (ch >= 0x80 || ch < 0x20) return {K_NONE, ch};  // not part of a sequence
    seq.push_back(static_cast<char>(ch));
    const bool linux_prefix = seq == "\033[[";
    if (is_final_byte(ch) && !linux_prefix) return {key_of_sequence(seq)};
    if (seq.size() >= kMaxSequence) return {K_NONE};
  }
}

}  // namespace kit
