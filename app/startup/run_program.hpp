#pragma once
// The whole life of the program: start-up, the main menu, shutdown.
#include <filesystem>

namespace kit {
struct Window;
}  // namespace kit

// Shows the disclaimer in `window` until a key is pressed, then frees it.
void show_disclaimer(kit::Window* window);

// Runs the program with `folder` as its current directory (where "temp", "merido.vvd",
// "help.txt" and "clist.txt" lie), from the disclaimer until the user leaves the main
// menu, and goes back to the directory it was started in. Returns 1, the program's exit
// status after every run. A failure that keeps the menu from running is said on standard
// error.
int run_program(const std::filesystem::path& folder);
