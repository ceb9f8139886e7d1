#pragma once
// The program's callback names, bound to stand-ins that do no work: each says on the form's
// message line that it was called, and the ones that only navigate navigate as the
// program's would, so that a form can be walked through without touching any file.
#include "kit/callbacks.hpp"

namespace formview {

// The callback list, ended by a null row.
const kit::FUNCLIS* stub_callbacks();

}  // namespace formview
