// The station list (Stations - List): a form built here, one protected line per station
// record, in the order of the records in the working file.
#include <algorithm>
#include <cstdio>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
#include "workfile/working_file.hpp"

namespace {

constexpr int LINE_WIDTH = sizeof(StationList::full_rec) - 1;  // characters of a line
constexpr int ROWS_SHOWN = 12;  // every row of the window below its blank first row

// Fills st_list with "SSN name" of the station records in file order, as many as it holds,
// and returns how many station records the file has in all; -1 when it cannot be read.
int fill_station_list() {
  for (auto& line : st_list) line = {};
  int stations = 0;
  for (RecordScan scan(tempf); scan.next();) {
    if (!scan.has("80")) continue;
    if (stations < ST_LIST_MAX) {
      const std::string line = std::string(column_text(scan.text(), station_layout::ssn)) + " " +
                               std::string(column_text(scan.text(), station_layout::stat_name));
      std::snprintf(st_list[stations].full_rec, sizeof st_list[stations].full_rec, "%s",
                    line.c_str());
    }
    ++stations;
  }
  return tempf == nullptr || std::ferror(tempf) ? -1 : stations;
}

// The title says how many stations there are, and when the list cannot hold them all, which
// of them it shows.
std::string list_title(int stations) {
  std::string title = " Stations: " + std::to_string(stations);
  if (stations > ST_LIST_MAX) title += ", the first " + std::to_string(ST_LIST_MAX) + " listed";
  return title + " ";
}

// The list form over st_list: bordered, read-only, one row per station (at least one, so
// that an empty project shows an empty list), left with Esc.
kit::Form* list_form(int stations) {
  kit::Form* form = kit::fm_def(5, 5, 15, 65, 1, kit::_bdr_dln);
  if (form == nullptr) return nullptr;
  kit::sfm_opt(0x34, false, form);
  kit::sfm_opt(0x4a, true, form);
  const int rows = std::clamp(stations, 1, ST_LIST_MAX);
  kit::Region* region = kit::sr_def(1, 0, ROWS_SHOWN, 55, 1, nullptr, rows, st_list,
                                    sizeof(StationList), form);
  kit::Field* line = region == nullptr ? nullptr
                                       : kit::srf_def(1, nullptr, 1, kit::pic_def('X', LINE_WIDTH),
                                                      kit::FT_TEXT, st_list, region);
  if (line == nullptr) {
    kit::fm_free(form);
    return nullptr;
  }
  kit::sf_opt(0x208, true, line);
  kit::sf_att(3, 3, 1, line);
  kit::sw_title(list_title(stations).c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  return form;
}

}  // namespace

std::int16_t list_stat_func(Form* fmp) {
  const int stations = fill_station_list();
  if (stations < 0) {
    report_failure(fmp, "Cannot read the working file: the stations cannot be listed");
    return 0;
  }
  kit::Form* form = list_form(stations);
  if (form == nullptr) {
    report_failure(fmp, "The station list cannot be shown");
    return 0;
  }
  StatusLine line(fmp, "Press <ESC> to exit.");
  kit::fm_proc(0, form);
  kit::fm_free(form);
  line.give_back();
  return 0;
}
