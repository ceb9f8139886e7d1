#pragma once
// Ordering the station records ("*80*") by serial number or by name.
#include "records/form_records.hpp"

// Orders the first `index` entries by `key`, "SSN" (columns 11-14) or "STATION NAME"
// (columns 15-44), ascending by character code, in the order of an exchange loop: for every
// i, each later entry j whose key is smaller than entry i's is exchanged with it, so entries
// with equal keys may change places through a third (the order is not a stable one). The
// loop's order is reached in n log n, not by running it. Trailing blanks of the key do not count
// (the form fills it to its width); letter case does. Any other key leaves the entries as they are.
void sortlist(StationSort* entries, int index, const char* key);
