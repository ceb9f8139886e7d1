#pragma once
// The program's command line: no arguments start the screen; `check` and `export` work on
// BFILEs and need no terminal; --help and --version answer on standard output.

int run_command_line(int argc, char** argv);
