#include "views/occupation_list.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "kit/borders.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"

namespace {

constexpr int LINE_WIDTH = 66;
struct ListLine {
  char text[LINE_WIDTH + 2];
};

// The list being shown: what its key filter works on.
struct Shown {
  const std::vector<OccupationEntry>* entries = nullptr;
  std::string typed;
  ListAction enter = ListAction::Open;
  ListChoice choice;
};
Shown shown;

std::size_t cursor_row(kit::Form* form) {
  const kit::Region* region = kit::cursrp(form);
  return region == nullptr ? 0 : static_cast<std::size_t>(region->cur_row);
}

void move_to_row(kit::Form* form, std::size_t row) {
  for (auto& item : form->items) {
    if (item.region) kit::ssr_nextpos(static_cast<int>(row), 0, item.region.get());
  }
}

bool take(kit::Form* form, ListAction action) {
  shown.choice = {action, cursor_row(form)};
  kit::sfm_nextitem(kit::NAV_QUIT, form);
  return true;
}

bool list_keys(kit::Form* form, int key) {
  if (shown.entries->empty()) return false;
  if (key == kit::K_ENTER) return take(form, shown.enter);
  if (key == kit::K_DELETE) return take(form, ListAction::Delete);
  if (key >= '0' && key <= '9') {
    shown.typed += static_cast<char>(key);
    auto target = jump_target(*shown.entries, shown.typed, cursor_row(form));
    if (!target) {
      shown.typed = std::string(1, static_cast<char>(key));
      target = jump_target(*shown.entries, shown.typed, cursor_row(form));
    }
    if (target) move_to_row(form, *target);
    return true;
  }
  shown.typed.clear();
  return false;
}

std::string title_of(std::size_t count) { return " Occupations: " + std::to_string(count) + " "; }

}  // namespace

std::string occupation_line(const OccupationEntry& e) {
  char line[LINE_WIDTH + 2];
  std::snprintf(line, sizeof line, "%-4.4s %-24.24s %-1.1s %-6.6s %-4.4s-%-4.4s %-3.3s %-5.5s",
                e.ssn.c_str(), e.station_name.c_str(), e.session.c_str(), e.date.c_str(),
                e.start_utc.c_str(), e.end_utc.c_str(), e.jsin.c_str(), e.antenna_height.c_str());
  return line;
}

std::optional<std::size_t> jump_target(const std::vector<OccupationEntry>& entries,
                                       const std::string& typed, std::size_t from) {
  if (typed.empty() || entries.empty()) return std::nullopt;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::size_t row = (from + k) % entries.size();
    if (entries[row].ssn.starts_with(typed) || entries[row].date.starts_with(typed)) return row;
  }
  return std::nullopt;
}

ListChoice choose_occupation(const std::vector<OccupationEntry>& entries, std::size_t row,
                             ListAction enter) {
  std::vector<ListLine> lines(std::max<std::size_t>(entries.size(), 1));
  for (std::size_t k = 0; k < entries.size(); ++k)
    std::snprintf(lines[k].text, sizeof lines[k].text, "%s", occupation_line(entries[k]).c_str());

  std::unique_ptr<kit::Form, kit::FormFree> form(kit::fm_def(3, 5, 19, 70, 1, kit::_bdr_dln));
  if (!form) return {};
  kit::sfm_opt(0x34, false, form.get());
  kit::sfm_opt(0x4a, true, form.get());
  form->texts.push_back(
      {1, 2, "SSN  STATION NAME             S DATE   UTC       RCV ANT.H", 1, 0, false});
  kit::Region* region = kit::sr_def(2, 1, 15, 67, 1, nullptr, static_cast<int>(lines.size()),
                                    lines.data(), sizeof(ListLine), form.get());
  kit::Field* line = region == nullptr ? nullptr
                                       : kit::srf_def(1, nullptr, 1, kit::pic_def('X', LINE_WIDTH),
                                                      kit::FT_TEXT, lines.data(), region);
  if (line == nullptr) return {};
  kit::sf_opt(0x208, true, line);
  kit::sf_att(3, 3, 1, line);
  kit::sw_title(title_of(entries.size()).c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE,
                form->wnp);
  kit::sfm_keys(list_keys, form.get());

  shown = {&entries, {}, enter, {}};
  static std::size_t start_row;
  start_row = std::min(row, lines.size() - 1);
  form->beg.fn = [](kit::Form* fmp) -> std::int16_t {
    move_to_row(fmp, start_row);
    return 1;
  };
  kit::fm_proc(0, form.get());
  const ListChoice choice = shown.choice;
  shown = {};
  return choice;
}
