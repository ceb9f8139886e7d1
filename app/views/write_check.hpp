#pragma once
// The project check before the BFILE is written (File - Write BFILE). With errors it asks
// "N errors found": Check (the list of findings), Write anyway, or Back (Esc); with
// warnings or notes only it lets the write go on and says how many it found.
#include <optional>
#include <string>

namespace kit {
struct Form;
}

// Whether to write, and what the confirmation of the write adds (", 3 warnings"; empty
// when the check found nothing). Nothing: not now (the form stays up).
std::optional<std::string> check_before_writing(kit::Form* fmp);
