/*
 * Reports a form error and gives callers a false to return.
 */
#include "forms/forms_internal.hpp"
#include "kit/kit.hpp"

namespace kit {

bool raise_error(int number, const char* name) {
  kit_error(number, name);
  return false;
}

}  // namespace kit
