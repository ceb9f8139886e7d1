// MERIDO: data entry for GPS survey projects. Without arguments it starts the screen and
// ends with status 1; `merido check` and `merido export` work on BFILEs from the shell.
#include "cli/command_line.hpp"

int main(int argc, char** argv) { return run_command_line(argc, argv); }
