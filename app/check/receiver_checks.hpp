#pragma once
// The checks of the receivers: each occupation's receiver has its "*70*", each "*70*" is
// used, and no receiver stands at two stations at once.
#include "check/check_table.hpp"

void check_receiver_unknown(const CheckContext& context, Report& report);
void check_receiver_unused(const CheckContext& context, Report& report);
// One receiver at two stations at overlapping times on one date (after the pass, over the
// receiver's occupations in the order of their times).
void check_receiver_two_places(const CheckContext& context, Report& report);
