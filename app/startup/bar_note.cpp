/*
 * Builds the note from global state on each call, with the blanks that fill out_file cut off.
 */
#include "startup/bar_note.hpp"

#include <string_view>

#include "program/state.hpp"
#include "records/form_records.hpp"

std::string project_bar_note() {
  if (fileopen == 0 && save_trigger == 0) return {};
  std::string_view name(savefrm.out_file);
  const std::size_t end = name.find_last_not_of(' ');
  name = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
  std::string note = name.empty() ? "(no name)" : std::string(name);
  // home_screen_lines cuts exactly these two characters off again.
  if (save_trigger != 0) note += " *";
  return note;
}
