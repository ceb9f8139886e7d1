// TEMPORARY. The occupation, receiver, station-list and sort functions are not written yet.
// The form library names them, so the callback list must hold them; until they exist each
// says plainly that it is not available and does nothing.
#include "callbacks.hpp"
#include "messages.hpp"

namespace {

constexpr const char* NOT_AVAILABLE = "Not available in this version";

std::int16_t not_available(std::int16_t result) {
  Error("%s", NOT_AVAILABLE);
  return result;
}

}  // namespace

std::int16_t save_data(Form*) { return not_available(1); }
std::int16_t retrv_data(Form*) { return not_available(1); }
std::int16_t retrv_instr(Form*) { return not_available(1); }
std::int16_t pb_save(Form*) { return not_available(1); }
std::int16_t sort80(Form*) { return not_available(1); }
std::int16_t list_stat_func(Form*) { return not_available(0); }  // a menu action: the menu stays
std::int16_t ws_flag_func(Form*) { return not_available(1); }
