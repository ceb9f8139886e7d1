// libFuzzer target: random keys typed into the program's forms on the scripted terminal.
// The whole program runs in a scratch folder holding the built form library, help.txt and
// clist.txt. The first byte chooses a form of the main menu, the second whether a project
// with a saved header is started first; every further byte is one key (printable
// characters, Tab, Enter, Esc, arrows, F1, F2, F10, ...), at most kMaxKeys of them. Then
// the program is left through Esc and File - Quit. What must hold: the program ends, and
// the working file holds whole 80-character records and nothing else.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "startup/run_program.hpp"

namespace fs = std::filesystem;
using namespace kit;

namespace {

constexpr std::size_t kMaxKeys = 200;  // as -max_len=202 in fuzz/CMakeLists.txt
// Rounds of the way out after the script before the program counts as one that never ends.
constexpr int kMaxLeavingRounds = 100;

// The menu keys that reach each form (after the disclaimer).
const std::vector<std::vector<int>> kForms = {
    {'F', 'N'},         // new_file, chained to nwprjfrm
    {'F', 'O'},         // retrvfrm
    {'F', 'W'},         // savefrm
    {'F', 'P'},         // print
    {'P', 'H'},         // nwprjfrm
    {'O', 'E'},         // r_b_file
    {'O', 'E', K_F10},  // b_file, chained after r_b_file
    {'R', 'E'},         // instrfrm
    {'R', 'D'},         // rinstrfm, chained to instrfrm
    {'S', 'L'},         // the station list
    {'S', 'S'},         // sortfrm
    {},                 // the menu bar itself
};

// Keys other than printable characters: editing and moving, the function keys, the wheel,
// and Alt with a letter or a digit.
const std::vector<int> kSpecialKeys = [] {
  std::vector<int> keys = {K_TAB,    K_SHIFT_TAB, K_ENTER,      K_ESC,       K_UP,        K_DOWN,
                           K_LEFT,   K_RIGHT,     K_HOME,       K_END,       K_BACKSPACE, K_DELETE,
                           K_INSERT, K_PGUP,      K_PGDN,       K_F1,        K_F2,        K_F10,
                           K_F(3),   K_WHEEL_UP,  K_WHEEL_DOWN, K_CTRL_HOME, K_CTRL_END};
  for (int k = K_ALT_A; k <= K_ALT_Z; ++k) keys.push_back(k);
  for (int k = K_ALT_0; k <= K_ALT_9; ++k) keys.push_back(k);
  return keys;
}();

// A byte as a key: the low values the special keys, the rest printable characters other
// than '/', so that no file name typed reaches outside the scratch folder.
int key_of(std::uint8_t byte) {
  if (byte < kSpecialKeys.size()) return kSpecialKeys[byte];
  const int c = ' ' + static_cast<int>(byte - kSpecialKeys.size()) % 95;
  return c == '/' ? '.' : c;
}

// File - New project P.BFL, its header keyed and saved.
std::vector<int> project_with_header() {
  std::vector<int> keys = {'F', 'N', 'P', '.', 'B', 'F', 'L', K_F10};
  for (const char* value : {"19951115", "GV", "TEST NETWORK", "NGS", "NATIONAL GEODETIC SURVEY",
                            "951101", "951130", "J SMITH", "JRS", "G", "MD", "B1"}) {
    for (const char* p = value; *p; ++p) keys.push_back(*p);
    keys.push_back(K_TAB);
  }
  for (int k : {K_F2, K_DOWN, K_DOWN, K_DOWN, K_ENTER, K_TAB, K_TAB, K_ENTER}) keys.push_back(k);
  keys.push_back(' ');  // a save's confirmation asks for a key: this one, not the form's next
  return keys;
}

// The way out, one step at a time by what the screen shows: a question whether to leave a
// form or to write the BFILE is answered "Leave without ..." (Alt-L; Esc there is Back);
// help standing over it is left first; otherwise Esc, and after four of them File - Quit
// from the bare menu bar. Alt-L is never
// sent to a menu, where it would open Stations - List.
bool asks_to_leave(const std::string& screen) {
  return screen.find("Leave the form?") != std::string::npos ||
         screen.find("Write the BFILE?") != std::string::npos;
}

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Folder {
  fs::path path;
  std::map<std::string, std::string> files;  // what it holds before each input
};

Folder& folder() {
  static Folder f = [] {
    Folder made;
    made.path = fs::temp_directory_path() / ("merido_form_keys_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(made.path);
    made.files["merido.vvd"] = read_all(fs::path(MERIDO_BINARY_DIR) / "merido.vvd");
    for (const char* name : {"help.txt", "clist.txt"})
      made.files[name] = read_all(fs::path(MERIDO_SOURCE_DIR) / "resources" / name);
    for (const auto& [name, bytes] : made.files)
      if (bytes.empty()) std::abort();
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(folder().path, ignored);
    });
    return made;
  }();
  return f;
}

// The folder as it was at the start: the three files alone, as they were.
void refill(const Folder& f) {
  for (const fs::directory_entry& entry : fs::directory_iterator(f.path))
    if (!f.files.contains(entry.path().filename().string())) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : f.files) {
    std::ofstream out(f.path / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Printing starts the spooler found through PATH; none is found here.
  ::setenv("PATH", "/nonexistent", 1);
  (void)folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Folder& f = folder();
  refill(f);

  kit::kit_clear_error();
  auto terminal = std::make_unique<ScriptTerminal>();
  ScriptTerminal* term = terminal.get();
  kit::use_terminal(std::move(terminal));
  term->push_key(' ');  // the disclaimer
  if (data[1] % 2 == 1)
    for (int k : project_with_header()) term->push_key(k);
  for (int k : kForms[data[0] % kForms.size()]) term->push_key(k);
  for (std::size_t i = 2; i < size && i - 2 < kMaxKeys; ++i) {
    const int key = key_of(data[i]);
    if (key == K_WHEEL_UP || key == K_WHEEL_DOWN) term->push_wheel(key == K_WHEEL_UP, 12, 40);
    else term->push_key(key);
  }
  // The way out, again and again while the program is still running.
  int rounds = 0;
  int escapes = 0;
  std::function<void()> leave = [&] {
    if (++rounds > kMaxLeavingRounds) {
      std::fprintf(stderr, "the program did not end after %d steps of the way out\n%s\n",
                   kMaxLeavingRounds, term->text().c_str());
      std::abort();
    }
    const std::string screen = term->text();
    if (screen.find("to exit help") != std::string::npos) {
      term->push_key(K_ESC);  // help stands over whatever asked
    } else if (asks_to_leave(screen)) {
      term->push_key(K_ALT_L);
    } else if (escapes < 4) {
      term->push_key(K_ESC);
      ++escapes;
    } else {
      term->push_key('F');
      term->push_key('Q');
      escapes = 0;
    }
    term->push_check(leave);
  };
  term->push_check(leave);

  if (run_program(f.path) != 1) std::abort();
  kit::kit_clear_error();

  const std::string work = read_all(f.path / "temp");
  if (work.size() % 80 != 0) std::abort();
  if (work.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) std::abort();
  return 0;
}
