// Project - Summary: the project's figures on one screen; Enter opens Project - Check.
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/help.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/project_picture.hpp"
#include "views/project_summary.hpp"
#include "views/view_window.hpp"

// Adds up a picture of the working file into text lines and shows them until Esc or Enter. The
// line builder touches no window: it fills ordered maps per date and per receiver, then lays them
// out in capped rows, nineteen lines at the most. The screen loop depends on the last line being
// the check's counts, which it repaints as the highlighted one. Each pass reads the file again, so
// a change made from the check's list shows in the figures afterwards.
std::vector<std::string> summary_lines(const ProjectPicture& picture) {
  std::vector<std::string> lines;
  char line[256];
  std::string once;
  int occupied_once = 0;
  for (const PictureStation& s : picture.stations) {
    if (s.occupations != 1) continue;
    ++occupied_once;
    if (once.size() < 20) once.append(" ").append(s.ssn);
  }
  // With SSNs of four characters an entry takes five, so the list stops at four stations and 20
  // characters. A fifth station makes 25 > 20 and adds the dots.
  if (occupied_once * 5 > static_cast<int>(once.size())) once += " ...";
  std::snprintf(line, sizeof line, "Stations          %6zu   occupied only once: %d%s",
                picture.stations.size(), occupied_once, once.c_str());
  lines.emplace_back(line);
  std::snprintf(line, sizeof line, "Occupations       %6zu", picture.occupations.size());
  lines.emplace_back(line);
  std::snprintf(line, sizeof line, "Receivers         %6d", picture.receivers);
  lines.emplace_back(line);
  // Minutes observed per date and per receiver.
  std::map<long, std::pair<std::string, int>> per_date;
  std::map<std::string, std::pair<int, int>> per_receiver;  // occupations, minutes
  for (const PictureOccupation& o : picture.occupations) {
    // A negative start, or an end not after the start, counts as zero minutes; the occupation is
    // still counted for its receiver.
    const int minutes = o.start >= 0 && o.end > o.start ? o.end - o.start : 0;
    if (o.date_key) {
      auto& date = per_date[*o.date_key];
      date.first = o.date;
      date.second += minutes;
    }
    auto& receiver = per_receiver[o.receiver.str()];
    ++receiver.first;
    receiver.second += minutes;
  }
  if (per_date.empty()) {
    lines.emplace_back("Dates                  none");
  } else {
    std::snprintf(line, sizeof line, "Dates             %6zu   first %s, last %s", per_date.size(),
                  per_date.begin()->second.first.c_str(), per_date.rbegin()->second.first.c_str());
    lines.emplace_back(line);
  }
  lines.emplace_back("");
  std::string row = "Hours per date   ";
  int shown = 0;
  for (const auto& [key, date] : per_date) {
    // Twelve dates fill four rows. The row begun after the twelfth then holds only the dots.
    if (shown == 3 * 4) {
      row += " ...";
      break;
    }
    std::snprintf(line, sizeof line, " %s %6.2f h", date.first.c_str(), date.second / 60.0);
    row += line;
    // A full row is pushed here only while more dates follow; with exactly three, the push after
    // the loop adds it, so no blank row trails.
    if (++shown % 3 == 0 && shown < static_cast<int>(per_date.size())) {
      lines.push_back(row);
      row = "                 ";
    }
  }
  if (!per_date.empty()) lines.push_back(row);
  lines.emplace_back("");
  row = "Receivers used   ";
  shown = 0;
  for (const auto& [receiver, use] : per_receiver) {
    if (shown == 2 * 5) {
      row += " ...";
      break;
    }
    std::snprintf(line, sizeof line, " %-3.3s %3d occ. %7.2f h", receiver.c_str(), use.first,
                  use.second / 60.0);
    row += line;
    if (++shown % 2 == 0 && shown < static_cast<int>(per_receiver.size())) {
      lines.push_back(row);
      row = "                 ";
    }
  }
  if (!per_receiver.empty()) lines.push_back(row);
  lines.emplace_back("");
  // Has to stay the last line: the caller highlights lines.back() as the one Enter opens.
  std::snprintf(line, sizeof line, "Project check     %s",
                counts_text(count_findings(picture.findings)).c_str());
  lines.emplace_back(line);
  return lines;
}

std::int16_t summary_func(Form* fmp) {
  for (;;) {
    const auto picture = picture_of_working_file(tempf);
    if (!picture) {
      report_failure(fmp, "Cannot read the working file: the project cannot be summed up");
      return 0;
    }
    const std::vector<std::string> lines = summary_lines(*picture);
    ViewWindow window = full_view_window();
    if (!window) {
      report_failure(fmp, "The summary cannot be shown");
      return 0;
    }
    kit::sw_title(" Project summary ", kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, window.get());
    // Line i goes to row i + 1, so the last line stands on row lines.size(), the row the highlight
    // is painted on.
    for (std::size_t i = 0; i < lines.size() && i < 20; ++i)
      window->put_text(static_cast<int>(i) + 1, 2, lines[i]);
    // The check's counts, the line Enter opens.
    window->fill(static_cast<int>(lines.size()), 1, 1, 76, U' ', kit::LA_FIELD_HI);
    window->put_text(static_cast<int>(lines.size()), 2, lines.back(), kit::LA_FIELD_HI);
    window->up();
    StatusLine line(fmp, "Enter: the project check's list, F1: help, Esc: back");
    int key = kit::ki();
    while (key != kit::K_ESC && key != kit::K_ENTER) {
      if (key == kit::K_F1) kit::show_help({"*SUMMARY"}, nullptr);
      else kit::beep();
      key = kit::ki();
    }
    if (key == kit::K_ESC) return 0;
    // The status line and the window are given up before the check runs; the next pass builds both
    // anew.
    line.give_back();
    window.reset();
    check_func(fmp);
  }
}
