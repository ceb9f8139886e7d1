#pragma once
// The working file the program has open: null when none is.
#include <cstdio>

extern std::FILE* tempf;
