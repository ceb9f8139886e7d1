#pragma once
// A callback named by a form, region or field: the name as stored and, once resolved
// against a callback list, the function.
#include <string>
#include "kit/callbacks.hpp"

namespace kit {

struct Hook {
  std::string name;       // empty: none
  Callback fn = nullptr;  // null until resolved
};

}  // namespace kit
