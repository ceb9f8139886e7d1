#pragma once
// A comment line of an occupation as its record needs it.
#include "records/form_records.hpp"

// Blank-fills the comment text to the 70 columns of its record, in the data record
// itself; the terminator then lands in user_var.
void pad_comment(COMMENT& line);
