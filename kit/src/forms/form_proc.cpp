// The form loop: keys and mouse in, moves and edits out.
#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "forms/field_refusals.hpp"
#include "forms/field_value.hpp"
#include "forms/form_loop.hpp"
#include "forms/picture.hpp"
#include "kit/errors.hpp"
#include "kit/form_proc.hpp"
#include "kit/help.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/screen.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "memfile/choice.hpp"

namespace kit {

namespace {

void refuse(Form& fm) {
  if (!(fm.flags & FMO_NOBEEP)) beep();
}

Region* current_region(Form& fm) {
  if (fm.run->cur_item < 0 || fm.run->cur_item >= static_cast<int>(fm.items.size())) return nullptr;
  return fm.items[fm.run->cur_item].region.get();
}

// The field's help, then its region's, or else the form's: a region's help ends the chain of
// its members (the form's serves only a region that has none).
void show_field_help(Form& fm, Field& f) {
  std::vector<std::string_view> chain{f.help};
  const bool region_help = f.region && !f.region->help.empty();
  chain.push_back(region_help ? std::string_view(f.region->help) : std::string_view(fm.help));
  show_help(chain, fm.msg_wnp);
}

// A choice taken into a one-byte field: its first character, as if typed there (a yes/no
// field is set by its yes character, cleared by any other; a character field is cleared by a
// blank or its no character and else stores what its picture makes of the character).
void take_choice_byte(const Field& f, const std::string& choice, FieldEdit& e) {
  const char ch = choice.empty() ? ' ' : choice[0];
  const auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  };
  if (f.type == FT_BOOL) {
    e.byte = same(ch, f.boolyes_ch ? f.boolyes_ch : 'Y') ? 1 : 0;
    return;
  }
  if (ch == ' ' || same(ch, f.boolno_ch)) {
    e.byte = 0;
    return;
  }
  const std::string inputs = field_inputs(f);
  e.byte = static_cast<unsigned char>(pic_accept(inputs.empty() ? PIC_ANY : inputs[0], ch));
}

// Opens the field's choice list; true when a choice was taken into the field.
bool offer_choices(Form& fm, FieldEdit& e) {
  Field& f = *e.f;
  if (!f.clist || !f.is_data()) {
    _val_err = VM_NOLIST;
    return false;
  }
  if (f.is_protected() || (fm.flags & FMO_READONLY)) {
    _val_err = VM_PROTECTED;
    return false;
  }
  ChoicePlace place;
  // The list's own place counts within the form's window; none given: below the field.
  const int wrow = fm.wnp ? fm.wnp->top() : 0, wcol = fm.wnp ? fm.wnp->left() : 0;
  if (f.clist->row || f.clist->col) {
    place.row = wrow + f.clist->row;
    place.col = wcol + f.clist->col;
  } else {
    place.row = fm.wnp ? fm.wnp->r + wrow + 1 : 0;
    place.col = wcol + f.col;
  }
  place.msg_wnp = fm.msg_wnp;
  place.form_help = fm.help;
  const ChoiceResult res = choose(fm.clist_mfp, *f.clist, f.length, place);
  if (res.outcome == ChoiceOutcome::NoChoices) {
    _val_err = VM_NOCHOICES;
  } else if (res.outcome == ChoiceOutcome::Taken) {
    if (f.type == FT_BOOL || f.type == FT_CHAR) take_choice_byte(f, res.text, e);
    else e.buf.set_text(res.text);
    e.typed = true;
    return true;
  }
  return false;
}

// What lies under a screen cell: item index, and for a region the data row and member.
struct Hit {
  int item = -1;
  int row = -1;
  int member = -1;
  int col = 0;  // column within the field
};

bool covers(const Field& f, int r, int c, int frow, int fcol) {
  const int w = std::max(f.display_width(), 1);
  return r == frow && c >= fcol && c < fcol + w;
}

Hit hit_test(Form& fm, int srow, int scol) {
  Hit hit;
  if (!fm.wnp) return hit;
  const int r = srow - fm.wnp->top(), c = scol - fm.wnp->left();
  for (int i = 0; i < static_cast<int>(fm.items.size()); ++i) {
    FormItem& item = fm.items[i];
    if (item.field && covers(*item.field, r, c, item.field->row, item.field->col)) {
      hit.item = i;
      hit.col = c - item.field->col;
      return hit;
    }
    if (!item.region) continue;
    Region& reg = *item.region;
    const int h = region_row_height(reg);
    for (int shown = 0; shown < reg.rows_shown && reg.top_row + shown < reg.data_rows; ++shown) {
      for (int m = 0; m < static_cast<int>(reg.fields.size()); ++m) {
        const Field& f = *reg.fields[m];
        if (covers(f, r, c, region_top(reg) + shown * h + f.row, region_left(reg) + f.col)) {
          hit = {i, reg.top_row + shown, m, c - region_left(reg) - f.col};
          return hit;
        }
      }
    }
    if (r >= region_top(reg) && r < region_top(reg) + reg.rows_shown * h && c >= region_left(reg) &&
        c < region_left(reg) + reg.cols_shown)
      hit.item = i;  // inside the region but on no field: the wheel still scrolls it
  }
  return hit;
}

// After a click has moved the cursor into a field, its cursor goes where the click was.
void place_click(Form& fm, const Hit& hit) {
  if (fm.run->pending_nav || !fm.run->item_active || !fm.run->edit || fm.run->cur_item != hit.item)
    return;
  edit_cursor_to_col(*fm.run->edit, hit.col);
}

void click(Form& fm, const MouseEvent& at) {
  const Hit hit = hit_test(fm, at.row, at.col);
  if (hit.item < 0 || !item_enterable(fm.items[hit.item])) return;
  FormItem& item = fm.items[hit.item];
  if (item.region && hit.member >= 0) {
    if (!item.region->fields[hit.member]->is_data()) return;
    if (fm.run->cur_item == hit.item && fm.run->item_active) {
      region_move(fm, *item.region, hit.row, hit.member);
    } else {
      if (!leave_item(fm, true) || fm.run->pending_nav) return;
      item.region->cur_row = hit.row;
      item.region->cur_member = hit.member;
      enter_item(fm, hit.item, false);
    }
    place_click(fm, hit);
    return;
  }
  if (!item.field) return;
  if (fm.run->cur_item != hit.item || !fm.run->item_active) {
    move_to(fm, hit.item, false);
    if (fm.run->pending_nav || fm.run->cur_item != hit.item || !fm.run->item_active) return;
  }
  if (item.field->is_button()) press_button(fm, *item.field);
  else place_click(fm, hit);
}

void wheel(Form& fm, bool up, const MouseEvent& at) {
  Region* reg = nullptr;
  const Hit hit = hit_test(fm, at.row, at.col);
  if (hit.item >= 0) reg = fm.items[hit.item].region.get();
  if (!reg) reg = current_region(fm);
  if (!reg) return;
  const int step = up ? -1 : 1;
  const int top = std::clamp(reg->top_row + step, 0, std::max(reg->data_rows - reg->rows_shown, 0));
  if (top == reg->top_row) return;
  // The cursor stays on the rows shown: in the region, it moves with them.
  const int row = std::clamp(reg->cur_row, top, top + reg->rows_shown - 1);
  if (row != reg->cur_row && reg == current_region(fm) && fm.run->item_active) {
    region_move(fm, *reg, row, reg->cur_member, top);
    return;
  }
  reg->top_row = top;
  reg->cur_row = row;
  call_hook(reg->srl, fm);
}

// Tab-like moves: over the members of a region's row, then on to the next item.
void tab(Form& fm, int dir) {
  Region* reg = current_region(fm);
  if (reg && fm.run->item_active) {
    const int n = static_cast<int>(reg->fields.size());
    for (int m = reg->cur_member + dir; m >= 0 && m < n; m += dir) {
      if (reg->fields[m]->is_data() && !(reg->fields[m]->opts & SFO_SKIP)) {
        region_move(fm, *reg, reg->cur_row, m);
        return;
      }
    }
  }
  move_to(fm, step_item(fm, fm.run->cur_item, dir), dir < 0);
}

// Up and Down: rows inside a region, else the previous and next item.
void vertical(Form& fm, int dir, int rows) {
  Region* reg = current_region(fm);
  if (!reg || !fm.run->item_active) {
    move_to(fm, step_item(fm, fm.run->cur_item, dir), dir < 0);
    return;
  }
  const int target = reg->cur_row + dir * rows;
  if (rows == 1 && (target < 0 || target >= reg->data_rows)) {
    move_to(fm, step_item(fm, fm.run->cur_item, dir), dir < 0);
    return;
  }
  const int clamped = std::clamp(target, 0, reg->data_rows - 1);
  if (clamped == reg->cur_row) {
    refuse(fm);
    return;
  }
  // A page: the view moves by a page too, where there is room.
  const int top = rows > 1 ? std::clamp(reg->top_row + dir * rows, 0,
                                        std::max(reg->data_rows - reg->rows_shown, 0))
                           : -1;
  region_move(fm, *reg, clamped, reg->cur_member, top);
}

// Enter in a region: the next member of the row, else the first of the next row; from the
// last row, on to the next item.
void enter_in_region(Form& fm, Region& reg) {
  const int n = static_cast<int>(reg.fields.size());
  for (int m = reg.cur_member + 1; m < n; ++m) {
    if (reg.fields[m]->is_data() && !(reg.fields[m]->opts & SFO_SKIP)) {
      region_move(fm, reg, reg.cur_row, m);
      return;
    }
  }
  if (reg.cur_row + 1 >= reg.data_rows) {
    move_to(fm, step_item(fm, fm.run->cur_item, 1), false);
    return;
  }
  for (int m = 0; m < n; ++m) {
    if (reg.fields[m]->is_data() && !(reg.fields[m]->opts & SFO_SKIP)) {
      region_move(fm, reg, reg.cur_row + 1, m);
      return;
    }
  }
}

// Alt and a letter that is the selection character of a push button presses it, wherever
// the cursor is; a plain letter never does, so typing cannot press a button by accident.
bool select_button(Form& fm, int key) {
  const char letter = alt_char(key);
  if (letter == 0) return false;
  for (int i = 0; i < static_cast<int>(fm.items.size()); ++i) {
    Field* f = fm.items[i].field.get();
    if (!f || !f->is_button() || f->selch_pos == NO_SELCH || f->selch_pos >= f->picture.size())
      continue;
    if (std::toupper(static_cast<unsigned char>(f->picture[f->selch_pos])) != letter) continue;
    if (fm.run->cur_item != i || !fm.run->item_active) {
      move_to(fm, i, false);
      if (fm.run->pending_nav || fm.run->cur_item != i) return true;
    }
    press_button(fm, *f);
    return true;
  }
  return false;
}

void handle_key(Form& fm, int key) {
  FieldEdit* e = fm.run->item_active ? fm.run->edit.get() : nullptr;
  Field* f = e ? e->f : nullptr;
  switch (key) {
    case K_ESC: do_quit(fm); return;
    case K_F10:
      if (saves(fm)) press_save(fm);
      else do_exit(fm);
      return;
    case K_F1:
      if (f) show_field_help(fm, *f);
      else show_help({fm.help}, fm.msg_wnp);
      return;
    case K_F2:
      if (e && offer_choices(fm, *e) && (f->flags & FLD_CHOICE_MOVES_ON)) tab(fm, 1);
      return;
    case K_INSERT: fm.run->insert_mode = !fm.run->insert_mode; return;
    case K_TAB: tab(fm, 1); return;
    case K_SHIFT_TAB: tab(fm, -1); return;
    case K_ENTER:
      if (f && f->is_button()) press_button(fm, *f);
      else if (Region* reg = e ? current_region(fm) : nullptr) enter_in_region(fm, *reg);
      else tab(fm, 1);
      return;
    case K_DOWN: vertical(fm, 1, 1); return;
    case K_UP: vertical(fm, -1, 1); return;
    case K_PGDN:
    case K_PGUP: {
      Region* reg = current_region(fm);
      if (reg && fm.run->item_active)
        vertical(fm, key == K_PGDN ? 1 : -1, std::max(reg->rows_shown, 1));
      else refuse(fm);
      return;
    }
    case K_MOUSE_CLICK: click(fm, last_mouse()); return;
    case K_WHEEL_UP:
    case K_WHEEL_DOWN: wheel(fm, key == K_WHEEL_UP, last_mouse()); return;
    default: break;
  }
  if (alt_char(key) != 0) {
    if (!select_button(fm, key)) refuse(fm);
    return;
  }
  // Only Enter and the button's Alt letter press it: a text typed while the cursor stands
  // on a button must not press it at its first blank.
  if (f && f->is_button()) {
    if (is_char_key(key)) refuse_key_on_button(*f);
    else refuse(fm);
    return;
  }
  if (!e) {
    if (is_char_key(key)) refuse(fm);
    return;
  }
  switch (edit_key(fm, *e, key)) {
    case EditKey::Done:
      if ((fm.flags & FMO_AUTOTAB) && f->is_data() && f->type != FT_BOOL && f->type != FT_CHAR &&
          !f->mtog && e->buf.full() && is_char_key(key))
        tab(fm, 1);
      return;
    case EditKey::Refused:
      if (_val_err == 0) refuse(fm);  // a refusal that says why beeps with its message
      return;
    case EditKey::Protected: _val_err = VM_PROTECTED; return;
    case EditKey::NotMine: return;
  }
}

int first_item_from(const Form& fm, int start) {
  const int n = static_cast<int>(fm.items.size());
  for (int i = std::max(start, 0); i < n; ++i)
    if (item_enterable(fm.items[i])) return i;
  return step_item(fm, -1, 1);
}

}  // namespace

std::int16_t fm_proc(int start_item, Form* fmp) {
  if (!fmp) {
    raise_error(KE_NULLP, "fm_proc");
    return NAV_QUIT;
  }
  Form& fm = *fmp;
  if (fm.kind != FM_DATA) {
    raise_error(KE_WRONGKIND, fm.name.c_str());
    return NAV_QUIT;
  }
  if (!fm.wnp) fm.wnp = wn_def(0, 0, SCREEN_ROWS, SCREEN_COLS, LA_FORM, nullptr);
  if (!fm.wnp) return NAV_QUIT;
  const bool window_was_up = fm.wnp->on_screen();
  // The cursor goes back as it was found: hidden under a menu, on its field in a calling form.
  const CursorState cursor_was = screen().cursor();
  fm.wnp->up();
  const bool msg_was_up = wnisup(fm.msg_wnp);
  if (fm.msg_wnp && !msg_was_up) {
    fm.msg_wnp->clear();
    fm.msg_wnp->up();
  }

  fm.run->running = true;
  fm.run->how_ended = 0;
  fm.run->pending_nav = 0;
  fm.run->insert_mode = (fm.flags & FMO_INSERT) != 0;
  fm.run->item_active = false;
  fm.run->edit.reset();
  fm.run->cur_item = -1;
  fm.run->full_redraw = true;
  fm.run->changed = false;
  // Every run starts with its regions at their first row.
  for (auto& item : fm.items) {
    if (!item.region) continue;
    item.region->cur_row = item.region->cur_member = item.region->top_row = 0;
  }
  running_forms().push_back(&fm);

  call_hook(fm.beg, fm);
  remember_values(fm);
  fm.run->nested_changed = false;
  if (fm.run->running && !fm.run->pending_nav) {
    const int first = first_item_from(fm, start_item);
    if (first >= 0) enter_item(fm, first, false);
  }
  while (fm.run->running) {
    if (fm.run->pending_nav) {
      handle_pending(fm);
      continue;
    }
    draw_form(fm, fm.run->full_redraw);
    fm.run->full_redraw = false;
    const bool message = _val_err != 0;
    if (message) show_val_err(fm);
    const int key = ki();
    if (message || _val_err) clear_val_err(fm);
    if (closing_all()) {
      do_quit(fm, false);
      break;
    }
    if (fm.key_filter != nullptr && fm.key_filter(&fm, key)) continue;
    handle_key(fm, key);
  }

  running_forms().pop_back();
  // What a form run from within another changed is a change of that other form too.
  if (!running_forms().empty() && (fm.run->nested_changed || values_changed(fm, false)))
    running_forms().back()->run->nested_changed = true;
  fm.run->item_active = false;
  fm.run->edit.reset();
  if (wnisup(fm.err_wnp)) fm.err_wnp->down();
  if (fm.msg_wnp && !msg_was_up) fm.msg_wnp->down();
  if (!window_was_up) fm.wnp->down();
  screen().set_cursor(cursor_was.row, cursor_was.col);
  screen().show_cursor(cursor_was.visible);
  return fm.run->how_ended;
}

std::int16_t fm_chain(int start_item, Form* fmp) {
  std::int16_t how = fm_proc(start_item, fmp);
  // A chain that comes back to a form already run goes on running it, as the user asks.
  while (how == NAV_EXIT && fmp && fmp->next_fmp) {
    fmp = fmp->next_fmp;
    how = fm_proc(0, fmp);
  }
  return how;
}

}  // namespace kit
