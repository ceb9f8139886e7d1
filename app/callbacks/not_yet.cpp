// TEMPORARY. The occupation and receiver functions are not written yet.
// The form library names them, so the callback list must hold them; until they exist each
// says plainly that it is not available and does nothing.
#include "callbacks/callbacks.hpp"
#include "program/messages.hpp"

namespace {

constexpr const char* NOT_AVAILABLE = "Not available in this version";

// Said where the user sees it: the form's error window, or a pop-up from a menu or from a
// form being left by Esc.
std::int16_t not_available(Form* fmp, std::int16_t result) {
  report_failure(fmp, NOT_AVAILABLE);
  return result;
}

}  // namespace

std::int16_t retrv_data(Form* fmp) { return not_available(fmp, 1); }
std::int16_t retrv_instr(Form* fmp) { return not_available(fmp, 1); }
std::int16_t pb_save(Form* fmp) { return not_available(fmp, 1); }
