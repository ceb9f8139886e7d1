/*
 * Builds a form over copies of the caller's lines and runs it until a line is picked or the list
 * is left. The form's callbacks are plain functions, so the list, the prefix typed so far and the
 * result pass through the one static `running`, filled before fm_proc and read after it. list_keys
 * turns Enter, Del and typing into a pick or a jump.
 */
#include "views/pick_list.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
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

// The list being run: what its key filter works on.
struct Running {
  const PickList* list = nullptr;
  std::string typed;
  Picked picked;
  std::size_t start_row = 0;
};
Running running;

std::size_t cursor_row(kit::Form* form) {
  const kit::Region* region = kit::cursrp(form);
  return region == nullptr ? 0 : static_cast<std::size_t>(region->cur_row);
}

void move_to_row(kit::Form* form, std::size_t row) {
  for (auto& item : form->items) {
    if (item.region) kit::ssr_nextpos(static_cast<int>(row), 0, item.region.get());
  }
}

bool pick(kit::Form* form, Pick how) {
  running.picked = {how, cursor_row(form)};
  kit::sfm_nextitem(kit::NAV_QUIT, form);
  return true;
}

// With "12" typed, a 3 looks for "123" and, when there is none, starts over with "3"; when that
// fails too, the cursor stays where it is.
bool jump_to(kit::Form* form, char typed) {
  running.typed += typed;
  auto target = running.list->jump(running.typed, cursor_row(form));
  if (!target) {
    running.typed = std::string(1, typed);
    target = running.list->jump(running.typed, cursor_row(form));
  }
  if (target) move_to_row(form, *target);
  return true;
}

bool list_keys(kit::Form* form, int key) {
  // An empty list still shows one blank row, which must not be picked: no line of the caller's
  // stands behind it.
  if (running.list->lines.empty()) return false;
  if (key == kit::K_ENTER) return pick(form, Pick::Enter);
  if (key == kit::K_DELETE && running.list->delete_key) return pick(form, Pick::Delete);
  if (running.list->jump && key < 128 && std::isalnum(key)) {
    return jump_to(form, static_cast<char>(std::toupper(key)));
  }
  // Any other key, an arrow for instance, ends the prefix, so the next letter begins a new one.
  running.typed.clear();
  return false;
}

std::int16_t start_on_row(kit::Form* form) {
  move_to_row(form, running.start_row);
  return 1;
}

}  // namespace

Picked run_pick_list(const PickList& list, std::size_t row) {
  // At least one line, so that the region has a row and size() - 1 below cannot wrap. Declared
  // before the form, which works on this memory and so is freed first.
  std::vector<ListLine> lines(std::max<std::size_t>(list.lines.size(), 1));
  for (std::size_t k = 0; k < list.lines.size(); ++k)
    std::snprintf(lines[k].text, sizeof lines[k].text, "%s", list.lines[k].c_str());

  std::unique_ptr<kit::Form, kit::FormFree> form(kit::fm_def(3, 5, 19, 70, 1, kit::_bdr_dln));
  if (!form) return {};
  kit::sfm_opt(0x34, false, form.get());
  kit::sfm_opt(0x4a, true, form.get());
  form->texts.push_back({1, 2, list.heading, 1, 0, false});
  kit::Region* region = kit::sr_def(2, 1, 15, 67, 1, nullptr, static_cast<int>(lines.size()),
                                    lines.data(), sizeof(ListLine), form.get());
  kit::Field* line = region == nullptr ? nullptr
                                       : kit::srf_def(1, nullptr, 1, kit::pic_def('X', LINE_WIDTH),
                                                      kit::FT_TEXT, lines.data(), region);
  if (line == nullptr) return {};
  kit::sf_opt(0x208, true, line);
  kit::sf_att(3, 3, 1, line);
  kit::sw_title(list.title.c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  kit::sfm_keys(list_keys, form.get());
  form->beg.fn = start_on_row;

  const Running outer = running;  // a list picked from within another list's form
  // The result starts as Left, which stands when the form ends without a pick. A row past the end
  // goes to the last line: 9 of 3 lines becomes 2.
  running = {&list, {}, {}, std::min(row, lines.size() - 1)};
  kit::fm_proc(0, form.get());
  const Picked picked = running.picked;
  running = outer;
  return picked;
}
