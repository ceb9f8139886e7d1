// Project - Check: the findings of the project check, one line each, errors first; Enter
// opens what a finding names, and when that form is left the check runs again and the list
// comes back at the same line.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/region.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/finding_line.hpp"
#include "views/finding_target.hpp"
#include "views/working_file_check.hpp"

namespace {

constexpr int LINE_WIDTH = 76;
constexpr int ROWS_SHOWN = 21;

struct ListLine {
  char text[LINE_WIDTH + 1];
  char pad;
};

// The list while it runs: its lines, where it is to start, and the line Enter chose.
struct CheckList {
  std::vector<ListLine> lines;
  kit::Region* region = nullptr;
  int start_row = 0;
  int start_top = 0;
  int chosen = -1;
};
CheckList shown;

void fill_lines(const std::vector<Finding>& findings) {
  shown.lines.assign(std::max<std::size_t>(findings.size(), 1), ListLine{});
  if (findings.empty()) {
    std::snprintf(shown.lines[0].text, sizeof shown.lines[0].text, "%s",
                  "No findings: the project check found nothing that looks wrong.");
  }
  for (std::size_t i = 0; i < findings.size(); ++i) {
    std::snprintf(shown.lines[i].text, sizeof shown.lines[i].text, "%s",
                  finding_line(findings[i]).c_str());
  }
}

// The region's first entry puts the cursor back on the line it was on.
std::int16_t start_at_place(kit::Form*) {
  if (shown.region == nullptr) return 1;
  const int last = static_cast<int>(shown.lines.size()) - 1;
  shown.region->cur_row = std::clamp(shown.start_row, 0, last);
  shown.region->top_row = std::clamp(shown.start_top, 0, std::max(last - ROWS_SHOWN + 1, 0));
  return 1;
}

// Enter leaves the line for the form of its finding: the list ends, and is run again after.
std::int16_t line_left(kit::Form* fmp) {
  if (kit::_ki_last != kit::K_ENTER || shown.region == nullptr) return 1;
  shown.chosen = shown.region->cur_row;
  shown.start_row = shown.region->cur_row;
  shown.start_top = shown.region->top_row;
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}

kit::Form* list_form(const FindingCounts& counts) {
  kit::Form* form = kit::fm_def(1, 0, ROWS_SHOWN + 2, 80, 1, kit::_bdr_dln);
  if (form == nullptr) return nullptr;
  kit::sfm_opt(0x34, false, form);
  kit::sfm_opt(0x4a, true, form);
  kit::Region* region = kit::sr_def(0, 1, ROWS_SHOWN, LINE_WIDTH, 1, nullptr,
                                    static_cast<int>(shown.lines.size()), shown.lines.data(),
                                    sizeof(ListLine), form);
  kit::Field* line = region == nullptr ? nullptr
                                       : kit::srf_def(1, nullptr, 1, kit::pic_def('X', LINE_WIDTH),
                                                      kit::FT_TEXT, shown.lines.data(), region);
  if (line == nullptr) {
    kit::fm_free(form);
    return nullptr;
  }
  kit::sf_opt(0x208, true, line);
  kit::sf_att(3, 3, 1, line);
  line->help = "*CHECK LIST";
  region->help = "*CHECK LIST";
  line->end.fn = line_left;
  region->beg.fn = start_at_place;
  shown.region = region;
  const std::string title = " Project check: " + counts_text(counts) + " ";
  kit::sw_title(title.c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  return form;
}

}  // namespace

std::int16_t check_func(Form* fmp) {
  shown = {};
  for (;;) {
    const auto findings = check_working_file(tempf);
    if (!findings) {
      report_failure(fmp, "Cannot read the working file: the project cannot be checked");
      return 0;
    }
    fill_lines(*findings);
    const FindingCounts counts = count_findings(*findings);
    kit::Form* form = list_form(counts);
    if (form == nullptr) {
      report_failure(fmp, "The list of findings cannot be shown");
      return 0;
    }
    const std::string status = findings->empty()
                                   ? "No findings. Esc: back"
                                   : counts_text(counts) + ". Enter: open it, F1: help, Esc: back";
    shown.chosen = -1;
    {
      StatusLine line(fmp, status.c_str());
      kit::fm_proc(0, form);
      kit::fm_free(form);
      shown.region = nullptr;
      line.give_back();
    }
    if (shown.chosen < 0 || findings->empty()) return 0;
    open_finding((*findings)[static_cast<std::size_t>(shown.chosen)], fmp);
  }
}
