#pragma once
// The program's command line: no arguments start the screen; `check` and `export` work on
// BFILEs and need no terminal; --help and --version answer on standard output.

// Exit statuses of `merido check` and `merido export` (the screen always ends with 1).
constexpr int EXIT_CLEAN = 0;       // no file has an error
constexpr int EXIT_FINDINGS = 1;    // a file has an error (or a warning, with --strict)
constexpr int EXIT_UNREADABLE = 2;  // a file could not be read or written, or a usage error

int run_command_line(int argc, char** argv);
