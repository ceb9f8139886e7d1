#include "mf_report.hpp"

// Interim: records the error until the kit's error report is on main.
namespace kit {
int mf_last_error = 0;
void mf_report(int number, const char*) { mf_last_error = number; }
}  // namespace kit
