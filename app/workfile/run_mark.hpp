#pragma once
// The mark of a run under way: made at start-up, removed when the run ends as it should.
// Found at start-up, it says that the run before did not end. It holds the run's process id.
#include <string>

inline constexpr char RUN_MARK_NAME[] = "temp.running";

bool run_mark_found();

// Makes the mark with this run's process id; "" when it was made, else why not. The folder
// must be writable, or the mark could not be removed at the end and the next start would
// take this run for one that did not end.
std::string mark_run_started();
void mark_run_ended();

// The process id the mark holds; 0 when there is none to read.
long run_mark_process();
