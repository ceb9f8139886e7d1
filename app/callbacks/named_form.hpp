#pragma once
// Forms that callbacks load by name from the open form library, run and free again.
#include <cstddef>

namespace kit {
struct MFile;
}

// Loads the form `name` bound to `record` (of `size` bytes), the callback list and the
// choice lists `clist` (may be null), runs it from its first item until it ends and frees
// it. False when it could not be loaded (the kit has reported why).
bool run_named_form(const char* name, void* record, std::size_t size, kit::MFile* clist);
