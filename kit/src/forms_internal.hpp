#pragma once
// What the form sources share among themselves.

namespace kit {

// Sets the kit's error and raises the error report; always false, for `return raise_error(..)`.
bool raise_error(int number, const char* name);

}  // namespace kit
