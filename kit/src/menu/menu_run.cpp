/*
 * Runs a menu as a stack of open levels, with keys going to the innermost one. run() opens the top
 * menu and reads keys until the stack is empty; on_key and on_click turn input into highlighting,
 * opening, closing or selecting. Opening and closing call the begin and end hooks of menus and
 * items in mirrored order, and run->cur_item is kept in step with the highlight. Pushing a level
 * can move the others in memory, so a reference to a level must not be used after open().
 */
#include "menu/menu_run.hpp"

#include <algorithm>

#include "forms/form_run_state.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/menu.hpp"
#include "kit/window.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_help.hpp"

namespace kit {

namespace {

void call(const Hook& hook, Form* fmp) {
  if (hook.fn) hook.fn(fmp);
}

// The index of an item among all the items of its form (what _curfldp reads).
int form_index(const Form* menu, const Field* item) {
  // Needed because a level's list holds only menu items, so its indexes can differ from the
  // form's.
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
    if (menu->items[i].field.get() == item) return i;
  return -1;
}

bool frame_has(const Window* w, int row, int col) {
  return row >= w->row && row < w->row + w->rows && col >= w->col && col < w->col + w->cols;
}

}  // namespace

std::int16_t MenuRun::run(int start_item) {
  draw_backdrop();
  open(top_, start_item);
  while (!levels_.empty()) {
    draw_bar_note(levels_.front());
    const int key = ki();
    // Tested after each key, so a request to close everything drops that key and still runs the
    // end hooks of all levels.
    if (closing_all()) close_to(0);
    else on_key(key);
  }
  refresh();
  return MN_CLOSED;
}

bool MenuRun::is_open(const Form* menu) const {
  return std::any_of(levels_.begin(), levels_.end(),
                     [menu](const MenuLevel& l) { return l.menu == menu; });
}

void MenuRun::open(Form* menu, int start_item) {
  // The emptiness test is evaluated before the level is added, so it is true just for the top
  // menu.
  levels_.emplace_back(menu, levels_.empty());
  MenuLevel& lv = levels_.back();
  const int n = static_cast<int>(lv.items.size());
  lv.cur = start_item >= 0 && start_item < n ? start_item : 0;
  // When no item can be highlighted, neighbour() returns the same index and the highlight stays
  // there.
  if (!lv.selectable(lv.cur)) lv.cur = lv.neighbour(lv.cur, 1);
  // Set before the begin hooks run, so that they can already read the current item.
  menu->run->cur_item = form_index(menu, lv.current());
  call(menu->beg, menu);
  menu->wnp->up();
  draw_level(levels_.back());
  call(levels_.back().current()->beg, menu);
}

void MenuRun::open_pulldown() {
  MenuLevel& lv = inner();
  Form* pd = pulldown_of(lv.current());
  // A menu already open cannot open again inside itself.
  if (!pd || !pd->wnp || is_open(pd) || MenuLevel(pd, false).items.empty()) {
    beep();
    return;
  }
  place_pulldown(lv, lv.cur, pd);
  open(pd, 0);
}

void MenuRun::close_inner() {
  MenuLevel& lv = inner();
  Form* menu = lv.menu;
  // The item ends before its menu, and cur_item is reset only after both hooks have run.
  call(lv.current()->end, menu);
  call(menu->end, menu);
  menu->wnp->down();
  menu->run->cur_item = -1;
  levels_.pop_back();
}

void MenuRun::close_to(std::size_t depth) {
  while (levels_.size() > depth) close_inner();
}

void MenuRun::highlight(std::size_t level, int index) {
  MenuLevel& lv = levels_[level];
  // Staying on the same item runs no hooks and draws nothing.
  if (index == lv.cur) return;
  Form* menu = lv.menu;
  call(lv.current()->end, menu);
  draw_item(levels_[level], levels_[level].cur, false);
  levels_[level].cur = index;
  menu->run->cur_item = form_index(menu, levels_[level].current());
  draw_item(levels_[level], index, true);
  call(levels_[level].current()->beg, menu);
}

void MenuRun::on_key(int key) {
  const std::size_t at = levels_.size() - 1;
  MenuLevel& lv = inner();
  switch (key) {
    case K_LEFT: on_side(-1); break;
    case K_RIGHT: on_side(+1); break;
    case K_UP:
    case K_DOWN:
      if (!lv.bar) highlight(at, lv.neighbour(lv.cur, key == K_DOWN ? 1 : -1));
      else if (key == K_DOWN && pulldown_of(lv.current())) open_pulldown();
      break;
    // Starting from the last item, a step forward wraps to index 0, so this finds the first
    // selectable item. End does the reverse from item 0.
    case K_HOME: highlight(at, lv.neighbour(static_cast<int>(lv.items.size()) - 1, 1)); break;
    case K_END: highlight(at, lv.neighbour(0, -1)); break;
    case K_ENTER: select(); break;
    case K_F10:
      // On the bar F10 opens the highlighted item's pull-down, as Down does.
      if (lv.bar && pulldown_of(lv.current())) open_pulldown();
      else beep();
      break;
    case K_ESC:
      // The top menu does not close on Esc.
      if (levels_.size() > 1) close_inner();
      break;
    case K_F1: help(); break;
    case K_MOUSE_CLICK: on_click(); break;
    default:
      // A selection letter, with Alt or without, selects its item.
      if (is_char_key(key) || alt_char(key) != 0) {
        const int i = lv.item_for_key(alt_char(key) != 0 ? alt_char(key) : key);
        if (i < 0) {
          beep();
        } else {
          highlight(at, i);
          select();
        }
      }
      break;
  }
}

void MenuRun::on_side(int step) {
  MenuLevel& lv = inner();
  if (lv.bar) {
    highlight(levels_.size() - 1, lv.neighbour(lv.cur, step));
    return;
  }
  if (step > 0 && pulldown_of(lv.current())) {
    open_pulldown();
    return;
  }
  // Inside a pull-down: Left goes back to a pull-down it was opened from; otherwise the
  // nearest bar moves to its neighbour, whose pull-down opens in place of this one.
  const std::size_t n = levels_.size();
  if (n < 2) return;
  if (step < 0 && !levels_[n - 2].bar) {
    close_inner();
    return;
  }
  // Stops one above the nearest bar's index, or at 0 if there is none. With a bar at level 0 and
  // pull-downs at 1 and 2 it goes from 2 to 1, and the bar is level 0.
  std::size_t bar = n - 1;
  while (bar > 0 && !levels_[bar - 1].bar) --bar;
  if (bar == 0) return;
  --bar;
  close_to(bar + 1);
  highlight(bar, levels_[bar].neighbour(levels_[bar].cur, step));
  if (pulldown_of(levels_[bar].current())) open_pulldown();
}

void MenuRun::on_click() {
  const MouseEvent m = last_mouse();
  // Innermost first, because a pull-down can cover part of the menu it came from.
  for (std::size_t i = levels_.size(); i-- > 0;) {
    if (!frame_has(levels_[i].window(), m.row, m.col)) continue;
    const int item = levels_[i].item_at(m.row, m.col);
    // Worked out before close_to() removes the level it looks at.
    const bool its_pulldown_open = i + 1 < levels_.size() && levels_[i].cur == item &&
                                   levels_[i + 1].menu == pulldown_of(levels_[i].current());
    // Makes the clicked level the innermost one, which is the level select() acts on.
    close_to(i + 1);
    // A click on the item whose pull-down is open closes it, like a second press.
    if (item < 0 || !levels_[i].selectable(item) || its_pulldown_open) return;
    highlight(i, item);
    select();
    return;
  }
  // A click outside every menu closes the pull-downs and leaves the top menu open.
  close_to(1);
}

void MenuRun::select() {
  MenuLevel& lv = inner();
  Form* menu = lv.menu;
  Field* item = lv.current();
  if (!lv.selectable(lv.cur)) {
    beep();
    return;
  }
  switch (item->action) {
    case ItemAction::CheckMark:
      item->checked = !item->checked;
      draw_item(lv, lv.cur, true);
      return;
    case ItemAction::Callback:
      // An item with nothing to run leaves the switch and beeps.
      if (!item->act.fn) break;
      after_result(item->act.fn(menu));
      return;
    case ItemAction::FormCall:
      if (!item->subform_fmp) break;
      fm_chain(0, item->subform_fmp);
      // ret_level is read once fm_chain has returned, and is handled like a callback's result.
      after_result(item->subform_fmp->ret_level);
      return;
    case ItemAction::MenuCall:
    case ItemAction::None:
      if (!pulldown_of(item)) break;
      open_pulldown();
      return;
  }
  beep();
}

void MenuRun::after_result(int result) {
  const std::size_t n = levels_.size();
  if (result == -2) {
    close_to(0);
  } else if (result == -1) {
    close_to(1);
  } else if (result > 0) {
    // Closes that many levels but spares the top one: with 3 open, 1 leaves two, and 5 is cut to 2
    // and leaves one. A result of 0 closes none.
    close_to(n - std::min<std::size_t>(static_cast<std::size_t>(result), n - 1));
  }
  // What the callback or form drew over the menus has gone with its windows; the items are
  // drawn again in case it wrote into a menu's window.
  draw_backdrop();
  // The items follow the backdrop so that they end up on top of it; with no level left this draws
  // nothing.
  redraw();
}

void MenuRun::help() {
  const MenuLevel& lv = inner();
  show_menu_help(lv.current(), lv.menu);
}

void MenuRun::redraw() {
  for (const MenuLevel& lv : levels_) draw_level(lv);
}

}  // namespace kit
