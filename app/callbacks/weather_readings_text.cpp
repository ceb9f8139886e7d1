/*
 * Builds a single status line from the readings of a weather record. Each value that was keyed is
 * joined to its unit as one piece, and the pieces follow a heading chosen by `editing`. When the
 * line would pass the row, pieces in the middle give way to an ellipsis while the last one stays.
 */
#include "callbacks/weather_readings_text.hpp"

#include <string_view>
#include <vector>

namespace {

constexpr std::size_t ROW = 80;
constexpr std::string_view ELLIPSIS = "\u2026";

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A reading with its unit, or nothing when it was not keyed.
void add(std::vector<std::string>& pieces, const char* value, const char* unit) {
  const std::string reading = trimmed(value);
  // A blank reading drops its unit too, so a unit code left alone in the record shows nothing.
  if (reading.empty()) return;
  const std::string unit_text = trimmed(unit);
  pieces.push_back(unit_text.empty() ? reading : reading + " " + unit_text);
}

// Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are passed over, so the
// three-byte ellipsis counts as one column.
std::size_t shown_length(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string readings_written_again_text(const WEATHRFM& w, bool editing) {
  std::vector<std::string> pieces;
  add(pieces, w.start_dry_bulb, w.dry_temp_code);
  add(pieces, w.end_dry_code, w.dry_temp_code);
  add(pieces, w.start_wet_bulb, w.wet_temp_code);
  add(pieces, w.end_wet_bulb, w.wet_temp_code);
  add(pieces, w.start_humid, "%");
  add(pieces, w.end_humid, "%");
  add(pieces, w.start_b_press, w.b_press_code);
  add(pieces, w.end_b_press, w.b_press_code);
  add(pieces, w.st_winfo_code, "");
  add(pieces, w.end_winfo_code, "");
  if (pieces.empty()) return "N: no weather readings are written with this occupation";

  const std::string head = editing ? "N: this occupation's readings are written again:"
                                   : "N: the readings of the last occupation are written again:";
  // As many of the first readings as fit with the last one after an ellipsis.
  std::string all = head;
  for (const std::string& piece : pieces) all += " " + piece;
  if (shown_length(all) <= ROW) return all;
  const std::string tail = " " + std::string(ELLIPSIS) + " " + pieces.back();
  std::string text = head;
  for (const std::string& piece : pieces) {
    // The tail's room is kept free at every step. With the 57-character heading, pieces of "12.0
    // C" and a last "FOG", two pieces fit (57 + 7 + 7 + 6 = 77) and a third would make 84. The
    // last piece cannot appear twice, since the whole line was already too long without the
    // ellipsis.
    if (shown_length(text) + 1 + shown_length(piece) + shown_length(tail) > ROW) break;
    text += " " + piece;
  }
  return text + tail;
}
