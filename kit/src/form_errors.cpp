#include "forms_internal.hpp"

namespace kit {

// Wired to the kit's error report once the kit context lands.
bool raise_error(int, const char*) { return false; }

}  // namespace kit
