#include "kit/kit.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/attributes.hpp"
#include "kit/keys.hpp"
#include "kit/message_box.hpp"
#include "kit/window.hpp"

extern "C" char* program_invocation_short_name;

namespace kit {

namespace {

struct LastError {
  int number = 0;
  std::string name;
  bool shown = false;    // shown in a pop-up
  bool printed = true;   // written on standard error
};

struct Context {
  std::unique_ptr<Terminal> pending;
  std::unique_ptr<Terminal> terminal;
  bool running = false;
  bool real_terminal = false;  // made by kit_init itself, not given by a test
  CursorState sent_cursor;
  bool cursor_sent = false;
  LastError last;
  std::string program_name;
  bool atexit_done = false;
};

Context& ctx() {
  static Context c;
  return c;
}

// The terminal that a signal handler gives back; set while the kit runs.
Terminal* volatile g_signal_terminal = nullptr;

constexpr int kExitSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_old_exit[3];
struct sigaction g_old_crash[5];
bool g_crash_installed = false;

extern "C" void on_fatal_signal(int sig) {
  Terminal* t = g_signal_terminal;
  g_signal_terminal = nullptr;
  if (t) t->emergency_stop();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void install_signals(bool crash_too) {
  struct sigaction sa {};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  for (std::size_t i = 0; i < 3; ++i) sigaction(kExitSignals[i], &sa, &g_old_exit[i]);
  g_crash_installed = crash_too;
  if (crash_too)
    for (std::size_t i = 0; i < 5; ++i) sigaction(kCrashSignals[i], &sa, &g_old_crash[i]);
}

void restore_signals() {
  for (std::size_t i = 0; i < 3; ++i) sigaction(kExitSignals[i], &g_old_exit[i], nullptr);
  if (g_crash_installed)
    for (std::size_t i = 0; i < 5; ++i) sigaction(kCrashSignals[i], &g_old_crash[i], nullptr);
  g_crash_installed = false;
}

void print_last_error() {
  LastError& e = ctx().last;
  if (e.printed || e.number == 0) return;
  e.printed = true;
  std::fprintf(stderr, "%s: %s\n", ctx().program_name.empty()
                                       ? program_invocation_short_name
                                       : ctx().program_name.c_str(),
               kit_error_message().c_str());
  std::fflush(stderr);
}

// At process exit only the terminal is given back: the windows may already have lost their
// static data by then.
void at_process_exit() {
  Context& c = ctx();
  if (c.running) {
    c.running = false;
    g_signal_terminal = nullptr;
    if (c.terminal) c.terminal->stop();
    restore_signals();
  }
  print_last_error();
}

}  // namespace

bool kit_init() {
  Context& c = ctx();
  if (c.running) kit_exit();
  if (!c.atexit_done) {
    c.atexit_done = true;
    std::atexit(at_process_exit);
  }
  if (c.pending) {
    c.terminal = std::move(c.pending);
    c.real_terminal = false;
  } else {
    c.terminal = std::make_unique<CursesTerminal>();
    c.real_terminal = true;
  }
  if (!c.terminal->start()) return false;

  set_monochrome(!c.terminal->has_colours());
  set_wn_utf8(c.terminal->utf8());
  reset_attribute_table();
  wn_reset();
  screen().clear();
  screen().set_cursor(0, 0);
  screen().show_cursor(false);
  screen().invalidate();
  c.cursor_sent = false;
  _ki_last = K_NONE;
  _kit_err = 0;

  g_signal_terminal = c.terminal.get();
  install_signals(c.real_terminal);
  c.running = true;
  refresh();
  return true;
}

void kit_exit() {
  Context& c = ctx();
  if (c.running) {
    wn_reset();
    c.running = false;
    g_signal_terminal = nullptr;
    if (c.terminal) c.terminal->stop();
    restore_signals();
  }
  print_last_error();
}

bool kit_running() { return ctx().running; }

void use_terminal(std::unique_ptr<Terminal> terminal) { ctx().pending = std::move(terminal); }

Terminal* current_terminal() { return ctx().terminal.get(); }

void refresh() {
  Context& c = ctx();
  if (!c.running || !c.terminal) return;
  auto changes = screen().take_changes();
  const CursorState& cur = screen().cursor();
  if (changes.empty() && c.cursor_sent && cur == c.sent_cursor) return;
  c.terminal->draw(changes, cur);
  c.sent_cursor = cur;
  c.cursor_sent = true;
}

void beep() {
  if (ctx().running && ctx().terminal) ctx().terminal->beep();
}

void default_error_hook(const char* /*caller*/) {
  LastError& e = ctx().last;
  if (e.number == 0 || e.shown || !kit_running()) return;
  e.shown = true;
  message_box("Error", kit_error_message());
}

void kit_error(int number, const char* name) {
  _kit_err = number;
  LastError& e = ctx().last;
  e.number = number;
  e.name = name ? name : "";
  e.shown = false;
  e.printed = false;
  if (_errfp) _errfp(name ? name : "");
}

int kit_last_error() { return ctx().last.number; }
const std::string& kit_last_error_name() { return ctx().last.name; }

std::string kit_error_message() {
  const LastError& e = ctx().last;
  if (e.number == 0) return "";
  std::string s = error_text(e.number);
  if (!e.name.empty()) s += ": " + e.name;
  return s;
}

void kit_clear_error() {
  ctx().last = LastError{};
  _kit_err = 0;
}

void kit_set_program_name(const char* name) { ctx().program_name = name ? name : ""; }

void* mem_get(std::size_t size) {
  void* p = std::calloc(size ? size : 1, 1);
  if (!p) kit_error(KE_NOMEM, "mem_get");
  return p;
}

void mem_free(void* p) { std::free(p); }

}  // namespace kit
