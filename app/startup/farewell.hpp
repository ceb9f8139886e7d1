#pragma once
// What the program says on the terminal once its screen is gone: the last thing it did as
// it ended, which no screen would show any more.
#include <string>

// Kept to be printed when the program has ended; a later text replaces an earlier one.
void say_at_end(const std::string& text);

// Prints the text kept (with a line end) on standard output and forgets it.
void print_farewell();
