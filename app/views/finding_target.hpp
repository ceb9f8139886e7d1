#pragma once
// Opening what a finding names, for editing, through the program's own paths: an
// occupation through the key form's retrieval (it comes back filled and is saved in its
// place), a receiver through the receiver retrieval, the header in its form.
#include "check/finding.hpp"

namespace kit {
struct Form;
}

// Runs the form of what the finding names until it is left. `fmp` is the list the finding
// was chosen from (failures are reported there).
void open_finding(const Finding& finding, kit::Form* fmp);
