#pragma once
// The records that carry a station's SSN ("*25*", both "*27*", "*80*", "*90*") carry it in
// the same columns. A scan over every record for one station's records looks at those
// columns first, and asks a record's kind only when they hold the SSN it looks for.
#include "records/record_tables.hpp"

inline constexpr Column SSN_COLUMNS = station_layout::ssn;

constexpr bool same_columns(Column a, Column b) { return a.first == b.first && a.width == b.width; }
static_assert(same_columns(occupation_layout::ssn, SSN_COLUMNS) &&
              same_columns(time_layout::ssn, SSN_COLUMNS) &&
              same_columns(fix_layout::ssn, SSN_COLUMNS));
