#pragma once
// What the menu bar shows at its right end: the BFILE the project is written to, and a mark
// while the working file holds changes not yet written.
#include <string>

// "FIRST.BFL", "FIRST.BFL *", "(no name) *"; empty while no project is open and nothing
// has been keyed.
std::string project_bar_note();
