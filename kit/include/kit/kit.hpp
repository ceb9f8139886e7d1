#pragma once
// Start and end of the kit, its hooks, its allocator.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/errors.hpp"
#include "kit/screen.hpp"
#include "kit/terminal.hpp"

namespace kit {

// Sets up the screen, the terminal, keyboard and mouse. The terminal is the one given to
// use_terminal since the last kit_init, or else a CursesTerminal. Returns false after a
// failed start, with the terminal given back. kit::Session (kit/session.hpp) does this and
// kit_exit for a scope.
bool kit_init();
// Takes the windows down, gives the terminal back, and prints the last kit error, if any,
// on standard error. Safe to call more than once; also runs at exit.
//
// While the kit runs, SIGTERM, SIGHUP, SIGQUIT and SIGINT end the program with the terminal
// given back. One that arrives while the program works between two keys takes effect when
// it next waits for a key, so that no write the program began is cut short; a second one
// ends it at once. SIGXFSZ is ignored: a write over the file-size limit fails as an error.
// Crash signals give the terminal back too, where no one else (a sanitizer) handles them.
void kit_exit();
bool kit_running();

// The terminal the next kit_init uses (tests: a ScriptTerminal).
void use_terminal(std::unique_ptr<Terminal> terminal);
// The terminal in use, or null before the first kit_init.
Terminal* current_terminal();

// Sends the changed cells and the cursor to the terminal.
void refresh();
void beep();

// Hooks called with the caller's name on entry to and exit from a kit-level function. They
// do nothing until a program sets them; a hook set to null is not called by the kit. The
// error hook and the kit's errors are in kit/errors.hpp.
inline void no_hook(const char*) {}
inline KitHook _finitfp = &no_hook;
inline KitHook _fexitfp = &no_hook;

// What Ctrl-C does in every form and menu: `action` runs (with no form); when it returns
// -2, every running form ends and every menu closes, as after a menu item that returns -2.
// Inside the action Ctrl-C is Esc. Without an action (null) Ctrl-C is an ordinary key.
struct Form;
using InterruptAction = std::int16_t (*)(Form* fmp);
void set_interrupt_action(InterruptAction action);
// Whether the interrupt action asked for everything to close, or the terminal's input ended:
// every key read returns Esc from then on, and the form and menu loops end, until the next
// kit_init.
bool closing_all();

// Reads a key from the terminal the way every key wait of the kit does: a signal that ends
// the program takes effect during the wait (see kit_exit).
KeyEvent read_terminal_key(Terminal& terminal, int timeout_ms);

// The kit's allocator: zero-filled memory, or null after error 1.
void* mem_get(std::size_t size);
void mem_free(void* p);

}  // namespace kit
