#pragma once
// Exit statuses of `merido check` and `merido export` (the screen always ends with 1).
constexpr int EXIT_CLEAN = 0;       // no file has an error
constexpr int EXIT_FINDINGS = 1;    // a file has an error (or a warning, with --strict)
constexpr int EXIT_UNREADABLE = 2;  // a file could not be read or written, or a usage error
