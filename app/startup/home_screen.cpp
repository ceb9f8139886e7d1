/*
 * Builds the lines of the home screen and draws them into the global window win. An empty text
 * from project_bar_note selects the hint on opening a project; any other text selects a summary,
 * with the counts taken afresh from tempf on each call. home_screen_lines needs no window, only
 * draw_home_screen does.
 */
#include "startup/home_screen.hpp"

#include <string_view>

#include "kit/window.hpp"
#include "program/handles.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
#include "startup/bar_note.hpp"
#include "workfile/working_file.hpp"

namespace {

constexpr int LEFT = 4;
constexpr int KEYS_ROW = 21;

struct ProjectCounts {
  long stations = 0;
  long occupations = 0;
  long receivers = 0;
  std::string title;
};

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// One pass over the working file.
ProjectCounts count_project() {
  ProjectCounts counts;
  if (tempf == nullptr) return counts;
  for (RecordScan scan(tempf); scan.next();) {
    // A record adds to one count at most. A blank title trims to an empty text, so the search goes
    // on to the next "10" record.
    if (scan.has("80")) ++counts.stations;
    else if (scan.has("25")) ++counts.occupations;
    else if (scan.has("70")) ++counts.receivers;
    else if (scan.has("10") && counts.title.empty())
      counts.title = trimmed(column_text(scan.text(), title_layout::prj_title));
  }
  return counts;
}

std::string labelled(const char* label, const std::string& value) {
  std::string text = label;
  // "BFILE" gets 9 blanks, so the values line up from position 14; a label longer than 14
  // characters would be cut.
  text.resize(14, ' ');
  return text + value;
}

}  // namespace

std::vector<HomeLine> home_screen_lines() {
  std::vector<HomeLine> lines;
  const std::string name = project_bar_note();
  if (name.empty()) {
    lines.push_back({2, "No project is open: File - New project starts one, File - Open BFILE"});
    lines.push_back({3, "reads one back."});
  } else {
    const ProjectCounts counts = count_project();
    std::string file = name;
    // A set save_trigger also made project_bar_note add " *", so dropping two characters turns
    // "FIRST.BFL *" back into "FIRST.BFL" before the words are added.
    if (save_trigger != 0) file = file.substr(0, file.size() - 2) + "  (changes not yet written)";
    lines.push_back({2, labelled("BFILE", file)});
    lines.push_back({3, labelled("Title", counts.title.empty() ? "(no header yet: Project - Header)"
                                                               : counts.title)});
    lines.push_back({5, labelled("Stations", std::to_string(counts.stations))});
    lines.push_back({6, labelled("Occupations", std::to_string(counts.occupations))});
    lines.push_back({7, labelled("Receivers", std::to_string(counts.receivers))});
  }
  lines.push_back({KEYS_ROW, "F10 or a letter opens a menu \u00b7 F1 help"});
  return lines;
}

void draw_home_screen() {
  if (win == nullptr) return;
  win->clear();
  for (const HomeLine& line : home_screen_lines()) win->put_text(line.row, LEFT, line.text);
}
