// A library whose sources give no attribute table carries the kit's built-in one, so that
// loading it changes no colour.
#include "blocks.hpp"
#include "kit/attributes.hpp"

namespace formlib {

lib::LtLatt default_latt() {
  lib::LtLatt t;
  for (int i = 0; i < kit::LATT_COUNT; ++i) {
    t.mono_patt[static_cast<std::size_t>(i)] = kit::builtin_attr(i, true);
    t.color_patt[static_cast<std::size_t>(i)] = kit::builtin_attr(i, false);
  }
  return t;
}

}  // namespace formlib
