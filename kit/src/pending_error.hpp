#pragma once
// The pending error as the error hook sees it (kit.cpp keeps it).
namespace kit {

// Whether the pending error is one not shown yet; it counts as shown from then on.
bool take_error_to_show();

}  // namespace kit
