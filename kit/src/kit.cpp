/*
 * Runs the kit from kit_init to kit_exit: it starts a terminal, resets the screen and windows,
 * installs signal handlers, and undoes this at the end or at process exit. In between, refresh
 * sends screen changes to the terminal, and read_terminal_key reads keys and turns Ctrl-C into the
 * program's quit. Most state sits in one Context behind ctx(); what the signal handlers need is in
 * plain globals. kit_error records the last error, which is printed once the terminal has been
 * given back.
 */
#include "kit/kit.hpp"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "kit/attributes.hpp"
#include "kit/keys.hpp"
#include "kit/note_line.hpp"
#include "kit/window.hpp"
#include "note_line_internal.hpp"
#include "pending_error.hpp"
#include "quit_steps.hpp"

extern "C" char* program_invocation_short_name;

namespace kit {

namespace {

// The two flags are independent: kit_error clears both, take_error_to_show sets one and
// print_last_error the other. `printed` starts true because there is nothing to print yet.
struct LastError {
  int number = 0;
  std::string name;
  bool shown = false;   // shown in a pop-up
  bool printed = true;  // written on standard error
};

// `pending` is what use_terminal handed in; the next kit_init moves it to `terminal`. sent_cursor
// means something only while cursor_sent is true.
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

constexpr int kExitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kExits = std::size(kExitSignals);
constexpr std::size_t kCrashes = std::size(kCrashSignals);
struct sigaction g_old_exit[kExits];
struct sigaction g_old_crash[kCrashes];
bool g_crash_installed[kCrashes] = {};
struct sigaction g_old_xfsz;

// An exit signal waits for the next key wait, unless the program waits for a key now.
volatile std::sig_atomic_t g_waiting_for_key = 0;
// The signal noted by on_exit_signal, or 0. read_terminal_key acts on it before it next reads the
// terminal.
volatile std::sig_atomic_t g_pending_signal = 0;

InterruptAction g_interrupt = nullptr;
bool g_in_interrupt = false;
QuitOverForms g_quit_over_forms;
bool g_closing = false;

// Gives the terminal back and ends the process by `sig` itself, as its default action does.
void end_by_signal(int sig) {
  Terminal* t = g_signal_terminal;
  // Cleared before the stop, so that another signal arriving meanwhile does not start
  // emergency_stop a second time.
  g_signal_terminal = nullptr;
  if (t) t->emergency_stop();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  // A signal is blocked while its own handler runs, so the raised one stays pending until it is
  // unblocked here; then the default action ends the process.
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, sig);
  sigprocmask(SIG_UNBLOCK, &just, nullptr);
}

// The first signal that comes while the program is working is only noted, so that the work can
// finish. A second one ends the process at once, which gets out of work that never reaches a key
// wait.
extern "C" void on_exit_signal(int sig) {
  if (g_waiting_for_key || g_pending_signal != 0) end_by_signal(sig);
  g_pending_signal = sig;
}

extern "C" void on_crash_signal(int sig) { end_by_signal(sig); }

void install_signals(bool crash_too) {
  struct sigaction sa {};
  sa.sa_handler = on_exit_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  g_pending_signal = 0;
  g_waiting_for_key = 0;
  for (std::size_t i = 0; i < kExits; ++i) sigaction(kExitSignals[i], &sa, &g_old_exit[i]);
  struct sigaction ignore {};
  // With SIGXFSZ ignored, a write beyond the file size limit fails with an error instead of
  // killing the process.
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &g_old_xfsz);
  sa.sa_handler = on_crash_signal;
  for (std::size_t i = 0; i < kCrashes; ++i) {
    g_crash_installed[i] = false;
    if (!crash_too) continue;
    // A handler someone else installed (a sanitizer's) is left in place.
    struct sigaction now {};
    if (sigaction(kCrashSignals[i], nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    g_crash_installed[i] = sigaction(kCrashSignals[i], &sa, &g_old_crash[i]) == 0;
  }
}

void restore_signals() {
  for (std::size_t i = 0; i < kExits; ++i) sigaction(kExitSignals[i], &g_old_exit[i], nullptr);
  sigaction(SIGXFSZ, &g_old_xfsz, nullptr);
  for (std::size_t i = 0; i < kCrashes; ++i) {
    // g_old_crash is filled only where a handler was installed; restoring the others would put
    // back an empty action.
    if (g_crash_installed[i]) sigaction(kCrashSignals[i], &g_old_crash[i], nullptr);
    g_crash_installed[i] = false;
  }
}

// Prints an error at most once. Callers stop the terminal first, so that the line is not written
// into the kit's screen.
void print_last_error() {
  LastError& e = ctx().last;
  if (e.printed || e.number == 0) return;
  e.printed = true;
  std::fprintf(
      stderr, "%s: %s\n",
      ctx().program_name.empty() ? program_invocation_short_name : ctx().program_name.c_str(),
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
  // Registered once, however often the kit is started. ctx() has built the Context before this, so
  // at exit the handler runs before the Context is destroyed.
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
  // Makes the first refresh draw even when the screen reports no changes.
  c.cursor_sent = false;
  _ki_last = K_NONE;
  _kit_err = 0;

  // Set before the handlers are installed, so that a signal caught at once already finds the
  // terminal.
  g_signal_terminal = c.terminal.get();
  install_signals(c.real_terminal);
  g_closing = false;
  g_in_interrupt = false;
  c.running = true;
  refresh();
  return true;
}

void kit_exit() {
  Context& c = ctx();
  if (c.running) {
    take_note_down();
    wn_reset();
    c.running = false;
    // Cleared before stop(), so that a signal from here on does not call emergency_stop on a
    // terminal that is being stopped.
    g_signal_terminal = nullptr;
    if (c.terminal) c.terminal->stop();
    restore_signals();
  }
  print_last_error();
}

bool kit_running() { return ctx().running; }

// Gives the next key that is not used up by a quit. Each round first asks for a pending quit step,
// which may stand in for a key, and only then reads the terminal. Ctrl-C starts the quit when an
// interrupt action is set and no note is waiting for a key.
KeyEvent read_terminal_key(Terminal& terminal, int timeout_ms) {
  const auto quit = [] {
    g_in_interrupt = true;
    // An action that returns -2 closes everything: later reads give Esc without waiting, so that
    // nested loops unwind. Any other result lets the program go on.
    if (g_interrupt(nullptr) == -2) g_closing = true;
    g_in_interrupt = false;
    refresh();
  };
  for (;;) {
    if (g_closing && !terminal.input_ended()) return KeyEvent{K_ESC, {}};
    switch (g_quit_over_forms.next ? g_quit_over_forms.next() : QuitStep::None) {
      case QuitStep::LeaveForm: return KeyEvent{K_ESC, {}};
      case QuitStep::KeepForm: return KeyEvent{K_F10, {}};
      case QuitStep::Quit:
        if (g_interrupt != nullptr) quit();
        continue;
      case QuitStep::None: break;
    }
    // The flag is set before the pending signal is checked. A signal that came earlier is found by
    // the check, and one that comes later ends the process from the handler; in the reverse order,
    // one arriving between the two would be left waiting during the read.
    g_waiting_for_key = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (g_pending_signal != 0) end_by_signal(g_pending_signal);
    const KeyEvent ev = terminal.read_key(timeout_ms);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_waiting_for_key = 0;
    if (terminal.input_ended()) g_closing = true;
    // A note that asks for a key takes Ctrl-C too, as it takes any key.
    if (ev.key != K_CTRL_C || g_interrupt == nullptr || note_takes_key()) return ev;
    // Ctrl-C while the interrupt action itself reads keys becomes Esc, so the action is not
    // started inside itself.
    if (g_in_interrupt) return KeyEvent{K_ESC, {}};
    switch (g_quit_over_forms.begin ? g_quit_over_forms.begin() : QuitStep::None) {
      case QuitStep::LeaveForm: return KeyEvent{K_ESC, {}};
      case QuitStep::KeepForm: return KeyEvent{K_F10, {}};
      case QuitStep::None:
      case QuitStep::Quit: break;
    }
    quit();
  }
}

void set_interrupt_action(InterruptAction action) { g_interrupt = action; }

void set_quit_over_forms(QuitOverForms steps) { g_quit_over_forms = steps; }

bool closing_all() { return g_closing; }

void use_terminal(std::unique_ptr<Terminal> terminal) { ctx().pending = std::move(terminal); }

Terminal* current_terminal() { return ctx().terminal.get(); }

// Sends nothing when neither cells nor cursor changed. While the kit is not running, the changes
// are not taken from the screen.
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

// True once for each recorded error, so that only one caller shows it.
bool take_error_to_show() {
  LastError& e = ctx().last;
  if (e.number == 0 || e.shown) return false;
  e.shown = true;
  return true;
}

// The error is recorded before _errfp is called, so the callback can already ask for its number
// and message.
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

// Memory comes zeroed. Size 0 still asks for one byte, so a null result means that memory ran out.
void* mem_get(std::size_t size) {
  void* p = std::calloc(size ? size : 1, 1);
  if (!p) kit_error(KE_NOMEM, "mem_get");
  return p;
}

void mem_free(void* p) { std::free(p); }

}  // namespace kit
