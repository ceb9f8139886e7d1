// MERIDO: data entry for GPS survey projects. Takes no arguments; always ends with status 1.
#include "program/program.hpp"

int main() { return run_program("."); }
