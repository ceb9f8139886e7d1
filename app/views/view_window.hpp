#pragma once
// The window a drawn view fills: screen rows 1 to 23 across the whole width, with a double
// border; freed when it goes out of scope.
#include <memory>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/window.hpp"

using ViewWindow = std::unique_ptr<kit::Window, void (*)(kit::Window*)>;

inline ViewWindow full_view_window() {
  return ViewWindow(kit::wn_def(1, 0, 23, 80, kit::LA_REVERSE, kit::_bdr_dln), kit::wn_free);
}
