#pragma once
// What the status line says when the weather toggle is left at N: which readings the save
// writes with this occupation, since the weather form is not shown.
#include <string>

#include "records/form_records.hpp"

// "N: the readings of the last occupation are written again: 12.0 C ... FOG" (`editing`: an
// occupation brought back, whose own readings they are), the readings that do not fit the
// screen's row left out in the middle; "N: no weather readings are written ..." when the
// record holds none.
std::string readings_written_again_text(const WEATHRFM& weather, bool editing);
