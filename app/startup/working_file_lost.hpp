#pragma once
// The one failure the program cannot go on from: the working file "temp" cannot be made.

// The message for it, naming the reason.
const char* working_file_lost_text();

// Says so in a pop-up (when the screen is running) and on standard error, gives the
// terminal back and ends the program with status 1.
[[noreturn]] void end_working_file_lost();
