#pragma once
// How the memory-file code raises a kit error: through the kit's error report.
namespace kit {
void mf_report(int number, const char* name);
}
