#pragma once
// The whole life of the program: start-up, the main menu, shutdown.
#include <filesystem>

namespace kit {
struct Window;
struct MFile;
struct DLibrary;
}  // namespace kit

extern kit::Window* win;       // the background behind every form and menu
extern kit::MFile* clist_mfp;  // the choice lists of "clist.txt"
extern kit::DLibrary* dlibp;   // the open form library "merido.vvd"

// Shows the disclaimer in `window` until a key is pressed, then frees it.
void show_disclaimer(kit::Window* window);

// Runs the program with `folder` as its current directory (where "temp", "merido.vvd",
// "help.txt" and "clist.txt" lie), from the disclaimer until the user leaves the main
// menu, and goes back to the directory it was started in. Returns 1, the program's exit
// status after every run. A failure that keeps the menu from running is said on standard
// error.
int run_program(const std::filesystem::path& folder);
