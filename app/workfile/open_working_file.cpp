/*
 * Holds the one stream shared by the code that works on the open file.
 */
#include "workfile/open_working_file.hpp"

std::FILE* tempf;
