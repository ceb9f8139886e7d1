// The keys of real terminals, as their bytes come through the ncursesw terminal on a
// pseudo-terminal: every common dialect under several TERM settings, Alt with a letter, the
// Esc delay, unknown and cut sequences, bytes that are no UTF-8, the terminal's control strings.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/keys.hpp"
#include "pty_child.hpp"

namespace {

using namespace kit;

std::string names(const std::vector<int>& keys) {
  std::string out;
  for (int k : keys) out += key_name(k) + " ";
  return out;
}
using kit_test::PtyChild;
using kit_test::window_and_keys;

struct Typed {
  const char* bytes;
  int key;  // K_NONE: dropped with a beep
};

// What each dialect sends, by what it means.
const Typed kDialects[] = {
    // xterm, normal and application cursor modes.
    {"\x1b[A", K_UP},
    {"\x1b[B", K_DOWN},
    {"\x1b[C", K_RIGHT},
    {"\x1b[D", K_LEFT},
    {"\x1bOA", K_UP},
    {"\x1bOB", K_DOWN},
    {"\x1bOC", K_RIGHT},
    {"\x1bOD", K_LEFT},
    {"\x1b[H", K_HOME},
    {"\x1b[F", K_END},
    {"\x1bOH", K_HOME},
    {"\x1bOF", K_END},
    {"\x1b[2~", K_INSERT},
    {"\x1b[3~", K_DELETE},
    {"\x1b[5~", K_PGUP},
    {"\x1b[6~", K_PGDN},
    {"\x1bOP", K_F1},
    {"\x1bOQ", K_F2},
    {"\x1bOR", K_F3},
    {"\x1bOS", K_F4},
    {"\x1b[15~", K_F5},
    {"\x1b[17~", K_F6},
    {"\x1b[18~", K_F7},
    {"\x1b[19~", K_F8},
    {"\x1b[20~", K_F9},
    {"\x1b[21~", K_F10},
    {"\x1b[23~", K_F11},
    {"\x1b[24~", K_F12},
    {"\x1b[Z", K_SHIFT_TAB},
    {"\x1b[1;5D", K_CTRL_LEFT},
    // PuTTY (and rxvt's F1-F4); PuTTY, screen, the Linux console and vt220 Home and End.
    {"\x1b[11~", K_F1},
    {"\x1b[12~", K_F2},
    {"\x1b[13~", K_F3},
    {"\x1b[14~", K_F4},
    {"\x1b[1~", K_HOME},
    {"\x1b[4~", K_END},
    // rxvt.
    {"\x1b[7~", K_HOME},
    {"\x1b[8~", K_END},
    {"\x1bOd", K_CTRL_LEFT},
    {"\x1b[6^", K_CTRL_PGDN},
    // The Linux console.
    {"\x1b[[A", K_F1},
    {"\x1b[[B", K_F2},
    {"\x1b[[C", K_F3},
    {"\x1b[[D", K_F4},
    {"\x1b[[E", K_F5},
    // Alt with a letter or a digit.
    {"\x1bx", K_ALT('x')},
    {"\x1bQ", K_ALT('q')},
    {"\x1b"
     "7",
     K_ALT('7')},
    // Unknown: dropped with a beep, never an Esc (nor the characters after it).
    {"\x1b[99~", K_NONE},
    {"\x1b[1;9X", K_NONE},
    {"\x1b!", K_NONE},
    {"\x1b[57;3u", K_NONE},
};

// A terminal name set for each kind; the bytes mean the same under every one.
class DialectKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(DialectKeys, EverySequenceIsItsKeyAndAnUnknownOneBeeps) {
  PtyChild child(GetParam(), 25, 80, window_and_keys);
  ASSERT_TRUE(child.ok());
  ASSERT_TRUE(child.wait_for("Ready")) << child.output();
  std::vector<int> want;
  int unknown = 0;
  for (const Typed& t : kDialects) {
    child.type(t.bytes);
    usleep(10 * 1000);
    if (t.key != K_NONE) want.push_back(t.key);
    else ++unknown;
  }
  child.type("\x1b[2");  // a sequence cut short: dropped with a beep
  usleep(400 * 1000);
  ++unknown;
  child.type("x\x1b");  // then a character, and a lone Esc
  usleep(300 * 1000);
  child.type("q");
  want.insert(want.end(), {'x', K_ESC, 'q'});
  int status = 0;
  const std::vector<int> keys = child.finish(&status);
  EXPECT_EQ(names(keys), names(want));
  ASSERT_TRUE(WIFEXITED(status));
  const std::string& out = child.output();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), unknown) << "one beep for each dropped";
}

INSTANTIATE_TEST_SUITE_P(Terms, DialectKeys,
                         ::testing::Values("xterm-256color", "xterm", "screen", "linux", "vt220",
                                           "vt100", "rxvt"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Esc and a character 150 ms apart: Alt with it when ESCDELAY gives Esc a second to wait,
// Esc and the character with the default 25 ms. A lone Esc still comes after the delay.
TEST(CursesKeys, EscDelayComesFromTheEnvironment) {
  const struct {
    const char* escdelay;
    std::vector<int> want;
  } cases[] = {
      {nullptr, {K_ESC, 'x', K_ESC, 'q'}},
      {"1000", {K_ALT('x'), K_ESC, 'q'}},
  };
  for (const auto& c : cases) {
    PtyChild::Env env;
    if (c.escdelay) env.emplace_back("ESCDELAY", c.escdelay);
    PtyChild child("xterm-256color", 25, 80, window_and_keys, env);
    ASSERT_TRUE(child.ok());
    ASSERT_TRUE(child.wait_for("Ready"));
    child.type("\x1b");
    usleep(150 * 1000);
    child.type("x\x1b");
    usleep(1500 * 1000);
    child.type("q");
    int status = 0;
    EXPECT_EQ(names(child.finish(&status)), names(c.want)) << (c.escdelay ? c.escdelay : "default");
  }
}

// Bytes sent in one write, then a pause longer than any wait of the reader.
struct Burst {
  const char* what;
  std::string bytes;
  std::vector<int> keys;  // the keys that come of them
  int beeps;
};

// Each burst to a terminal of its own, then 'q'.
void expect_keys_of(const std::vector<Burst>& bursts) {
  for (const Burst& b : bursts) {
    PtyChild child("xterm-256color", 25, 80, window_and_keys);
    ASSERT_TRUE(child.ok());
    ASSERT_TRUE(child.wait_for("Ready")) << b.what;
    child.type(b.bytes);
    usleep(400 * 1000);
    child.type("q");
    EXPECT_TRUE(child.ends_within(5000)) << b.what << ": the q was not taken";
    std::vector<int> want = b.keys;
    want.push_back('q');
    int status = 0;
    EXPECT_EQ(names(child.finish(&status)), names(want)) << b.what;
    EXPECT_TRUE(WIFEXITED(status)) << b.what;
    const std::string& out = child.output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), b.beeps) << b.what;
  }
}

std::vector<int> repeated_keys(const std::vector<int>& keys, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), keys.begin(), keys.end());
  return out;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A byte sequence that is no UTF-8 character is one beep, and every key after it is a key;
// a character is one key, whatever number of bytes it came in.
TEST(CursesKeys, BytesThatAreNoUtf8AreOneBeepAndTheKeysAfterThemAreKeys) {
  expect_keys_of({
      {"Latin-1 e-acute, then Tab", "\xe9\t", {K_TAB}, 1},
      {"Latin-1 e-acute, then 150 keys", "\xe9" + repeated("a\t", 75),
       repeated_keys({'a', K_TAB}, 75), 1},
      {"a stray continuation byte, then Enter", "\x80\r", {K_ENTER}, 1},
      {"a byte never in UTF-8, then Ctrl-C", "\xff\x03", {K_CTRL_C}, 1},
      {"two Latin-1 letters, then a letter", "\xe9\xe8x", {'x'}, 2},
      {"an overlong slash", "\xc0\xafx", {'x'}, 1},
      {"a surrogate", "\xed\xa0\x80x", {'x'}, 1},
      {"beyond Unicode", "\xf4\x90\x80\x80x", {'x'}, 1},
      {"two bytes cut, then Tab", "\xc3\t", {K_TAB}, 1},
      {"three bytes cut, then Enter", "\xe2\x82\r", {K_ENTER}, 1},
      {"four bytes cut, then a lone Esc", "\xf0\x9f\x98\x1b", {K_ESC}, 1},
      {"four bytes cut, then Up", "\xf0\x9f\x98\x1b[A", {K_UP}, 1},
      {"cut at the end of what came", "\xe2\x82", {}, 1},
      {"e-acute, the euro sign, an emoji",
       "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
       {0xE9, 0x20AC, 0x1F600},
       0},
  });
}

// The strings a terminal sends in answer to a query (a title, a colour, a capability) are no
// keys: each is read whole and dropped. A CSI of any length is read whole too: a known one is
// its key, any other one beep. Esc alone, and Esc with P (Alt-P), stay keys.
TEST(CursesKeys, ControlStringsAreReadWholeAndDropped) {
  expect_keys_of({
      {"OSC ended by BEL", "\x1b]0;hello\x07x", {'x'}, 0},
      {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\x", {'x'}, 0},
      {"OSC with UTF-8 in it", "\x1b]2;Caf\xc3\xa9\x07x", {'x'}, 0},
      {"DCS", "\x1bP1$r0m\x1b\\x", {'x'}, 0},
      {"APC", "\x1b_Gi=31;OK\x1b\\x", {'x'}, 0},
      {"PM", "\x1b^note\x1b\\x", {'x'}, 0},
      {"OSC, then a key's sequence", "\x1b]0;t\x07\x1b[A", {K_UP}, 0},
      {"OSC never ended", "\x1b]0;hel", {}, 1},
      {"CSI of 1,000 digits", "\x1b[" + std::string(1000, '1') + "~x", {'x'}, 1},
      {"CSI of 1,000 digits ending as a known key", "\x1b[" + std::string(1000, '0') + "A", {}, 1},
      {"cursor position report", "\x1b[12;40Rx", {'x'}, 1},
      {"device attributes", "\x1b[?62;22cx", {'x'}, 1},
      {"Ctrl-Left, known", "\x1b[1;5D", {K_CTRL_LEFT}, 0},
      {"Esc alone", "\x1b", {K_ESC}, 0},
      {"Alt-P alone", "\x1bP", {K_ALT('P')}, 0},
  });
}

}  // namespace
