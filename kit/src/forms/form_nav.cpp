// Entering and leaving items, and the ways a form is left.
#include <algorithm>

#include "forms/field_checks.hpp"
#include "forms/field_value.hpp"
#include "forms/form_loop.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"

namespace kit {

namespace {

bool member_enterable(const Field& f) { return f.is_data() && !(f.opts & SFO_SKIP); }

// The start itself is tested first. A start outside the members, as size - 1 is in an empty
// region, gives -1.
int first_member(const Region& r, int from, int dir) {
  const int n = static_cast<int>(r.fields.size());
  for (int i = from; i >= 0 && i < n; i += dir)
    if (member_enterable(*r.fields[i])) return i;
  return -1;
}

void write_item_msg(Form& fm, const Field& f) {
  Window* w = fm.msg_wnp;
  if (!wnisup(w)) return;
  // Cleared even when the field has no message, or the previous field's would stay.
  w->clear();
  w->r = 0;
  w->c = 0;
  if (!f.msg.empty()) v_stattpl(0, 0, f.msg.c_str(), w->att, 2, w);
}

// The cursor goes into field `f` (of data row `row` in a region): begin function, then the
// edit is loaded, so that a begin function that changes the record is shown.
void enter_field(Form& fm, Field& f, int row) {
  // The edit is set up before the begin function runs, so that _curfldp and fld_get already answer
  // for this field inside it.
  fm.run->edit = std::make_unique<FieldEdit>();
  fm.run->edit->f = &f;
  fm.run->edit->row = row;
  fm.run->item_active = true;
  if (f.is_data()) edit_load(fm, *fm.run->edit);
  write_item_msg(fm, f);
  call_hook(f.beg, fm);
  // The begin function may have moved the cursor, for example with ssr_nextpos, so the edit is
  // loaded again only if it still belongs to this field.
  if (fm.run->item_active && fm.run->edit && fm.run->edit->f == &f && f.is_data())
    edit_load(fm, *fm.run->edit);
}

// Checks the edited value and copies it into its storage.
bool commit_edit(Form& fm, FieldEdit& e) {
  Field& f = *e.f;
  if (!f.is_data()) return true;
  const std::string text = edit_text(e);
  const bool blank = text.find_first_not_of(' ') == std::string::npos;
  const bool number = f.type == FT_INT16 || f.type == FT_INT32;
  if (number && !parse_number(f, text)) {
    _val_err = VM_NUMBER;
    return false;
  }
  // A blank text skips the range, but a blank number counts as 0: with a range of 1 to 9 it is
  // refused.
  if (!(blank && !number) && !in_range(f, text)) {
    set_range_message(f);
    _val_err = VM_RANGE;
    return false;
  }
  if (!blank && !value_passes_checks(fm, f, text)) {
    _val_err = VM_CHECK;
    return false;
  }
  // Must stand before the copy below: once the storage holds the new value, edit_differs finds no
  // difference.
  if (edit_differs(fm, e)) fm.run->changed = true;
  std::size_t size = 0;
  unsigned char* store = field_storage(fm, f, e.row, &size);
  return text_to_storage(f, text, store, size);
}

// Leaves the field being edited; see leave_item.
bool leave_field(Form& fm, bool copy) {
  FieldEdit& e = *fm.run->edit;
  Field& f = *e.f;
  if (copy) {
    // The value is copied before the validation function runs, so that function can read it from
    // the record. If it refuses, the cursor stays and the copied value remains in the record.
    if (!commit_edit(fm, e)) return false;
    if (f.is_data() && call_hook(f.val, fm) == 0) return false;
  }
  call_hook(f.end, fm);
  return true;
}

}  // namespace

std::int16_t call_hook(Hook& h, Form& fm) {
  // A hook that is not set answers 1, because 0 is what callers take as a refusal.
  if (!h.fn) return 1;
  fm.run->full_redraw = true;  // a callback may have changed anything the form shows
  return h.fn(&fm);
}

std::vector<Form*>& running_forms() {
  static std::vector<Form*> forms;
  return forms;
}

bool item_enterable(const FormItem& item) {
  if (item.field) return !(item.field->opts & SFO_SKIP) && !item.field->is_menuitem();
  // A region needs at least one row of data and one member the cursor can enter; enter_item relies
  // on this when it uses the member found.
  if (item.region) return item.region->data_rows > 0 && first_member(*item.region, 0, 1) >= 0;
  return false;
}

// The search starts beside `from`, so -1 with dir 1 begins at item 0. Without FMO_WRAP, running
// off either end gives -1.
int step_item(const Form& fm, int from, int dir) {
  const int n = static_cast<int>(fm.items.size());
  if (n == 0) return -1;
  int i = from;
  for (int tries = 0; tries < n; ++tries) {
    i += dir;
    if (i < 0 || i >= n) {
      if (!(fm.flags & FMO_WRAP)) return -1;
      // With 4 items, 4 becomes 0 and -1 becomes 3.
      i = (i + n) % n;
    }
    if (item_enterable(fm.items[i])) return i;
  }
  return item_enterable(fm.items[std::clamp(from, 0, n - 1)]) ? from : -1;
}

void enter_item(Form& fm, int idx, bool from_back) {
  if (idx < 0 || idx >= static_cast<int>(fm.items.size())) return;
  fm.run->cur_item = idx;
  FormItem& item = fm.items[idx];
  if (item.field) {
    enter_field(fm, *item.field, -1);
    return;
  }
  Region& r = *item.region;
  region_follow_cursor(r);
  int m = from_back ? first_member(r, static_cast<int>(r.fields.size()) - 1, -1)
                    : first_member(r, 0, 1);
  // Coming in forwards returns to the remembered member if it can still be entered; coming from
  // the back starts at the last enterable one.
  if (r.cur_member >= 0 && r.cur_member < static_cast<int>(r.fields.size()) &&
      member_enterable(*r.fields[r.cur_member]) && !from_back)
    m = r.cur_member;
  r.cur_member = m;
  fm.run->item_active = true;
  // With no edit, _curfldp answers with cur_member while the region's begin functions run, so
  // cur_member is set before them.
  fm.run->edit.reset();
  call_hook(r.beg, fm);
  call_hook(r.rowbeg, fm);
  enter_field(fm, *r.fields[r.cur_member], r.cur_row);
}

// With nothing active there is nothing to refuse, so the answer is true. In a region the end
// functions run in the reverse order of entering: field, row, region.
bool leave_item(Form& fm, bool copy) {
  if (!fm.run->item_active) return true;
  if (fm.run->edit && !leave_field(fm, copy)) return false;
  if (fm.run->cur_item >= 0 && fm.items[fm.run->cur_item].region) {
    Region& r = *fm.items[fm.run->cur_item].region;
    call_hook(r.rowend, fm);
    call_hook(r.end, fm);
  }
  fm.run->item_active = false;
  fm.run->edit.reset();
  return true;
}

void move_to(Form& fm, int idx, bool from_back) {
  if (!leave_item(fm, true)) return;
  // An end function may have asked for a move of its own, which then goes before `idx`. By now the
  // item has been left, so with nowhere to go NAV_STAY has handle_pending enter it again.
  if (fm.run->pending_nav || idx < 0) {
    if (!fm.run->pending_nav) fm.run->pending_nav = NAV_STAY;  // nowhere to go: back into the item
    return;
  }
  enter_item(fm, idx, from_back);
}

// `member` is used as given, so the caller must pass a valid index; `row` is clamped.
void region_move(Form& fm, Region& r, int row, int member, int top) {
  if (!fm.run->edit) return;
  row = std::clamp(row, 0, std::max(r.data_rows - 1, 0));
  // Compared after clamping: asking for row 12 of 10 rows while on row 9 is no new row, and the
  // row functions do not run.
  const bool new_row = row != r.cur_row;
  // Comes before any change to the region, so a refused value leaves cursor and view as they were.
  if (!leave_field(fm, true)) return;
  if (new_row) call_hook(r.rowend, fm);
  fm.run->edit.reset();
  if (fm.run->pending_nav) {
    // The request decides where the cursor goes: the region is left.
    if (!new_row) call_hook(r.rowend, fm);
    call_hook(r.end, fm);
    fm.run->item_active = false;
    return;
  }
  const int top_before = r.top_row;
  r.cur_row = row;
  r.cur_member = member;
  if (top >= 0) r.top_row = top;
  region_follow_cursor(r);
  // The scroll function runs once the new row and view are set, and only if the first row shown
  // has changed.
  if (r.top_row != top_before) call_hook(r.srl, fm);
  if (new_row) call_hook(r.rowbeg, fm);
  enter_field(fm, *r.fields[r.cur_member], r.cur_row);
}

void do_quit(Form& fm, bool ask) {
  if (ask && !may_leave(fm)) return;
  // Leaves without copying, so a value being typed is neither checked nor stored.
  if (fm.run->item_active) leave_item(fm, false);
  call_hook(fm.end, fm);
  // Cleared after the end functions, whose requests no longer matter once the form ends.
  fm.run->pending_nav = 0;
  fm.run->how_ended = NAV_QUIT;
  fm.run->running = false;
}

void do_exit(Form& fm) {
  // Remembered so that the cursor can go back there if the form's validation function refuses.
  const int at = fm.run->cur_item;
  if (fm.run->item_active) {
    if (!leave_item(fm, true)) return;
    if (fm.run->pending_nav) return;  // a function asked for another move: it goes first
  }
  // Every value is checked before the form is left; the first refused takes the cursor.
  for (int i = 0; i < static_cast<int>(fm.items.size()); ++i) {
    Field* f = fm.items[i].field.get();
    // Looks at fields outside regions that have a range, which catches values the cursor never
    // passed through.
    if (!f || !f->is_data() || !f->range) continue;
    std::size_t size = 0;
    const unsigned char* store = field_storage(fm, *f, -1, &size);  // sets size: call it first
    const std::string text = storage_to_text(*f, store, size);
    // A number's text is never blank, so an untouched 0 is refused when the range is 1 to 9, while
    // a blank text passes.
    if (text.find_first_not_of(' ') != std::string::npos && !in_range(*f, text)) {
      set_range_message(*f);
      _val_err = VM_RANGE;
      enter_item(fm, i, false);
      return;
    }
  }
  if (call_hook(fm.val, fm) == 0) {
    if (at >= 0) enter_item(fm, at, false);
    return;
  }
  call_hook(fm.end, fm);
  fm.run->pending_nav = 0;
  fm.run->how_ended = NAV_EXIT;
  fm.run->running = false;
}

void press_button(Form& fm, Field& f) {
  // Comes before the action, so a save function does not run while a required field is blank.
  if (save_refused_for_blank(fm, f)) return;
  if (f.act.fn) {
    const std::int16_t r = call_hook(f.act, fm);
    // 0 ends the form at once without copying an edit; a result other than 0, NAV_EXIT or NAV_QUIT
    // leaves it running.
    if (r == 0) {
      if (fm.run->item_active) leave_item(fm, false);
      call_hook(fm.end, fm);
      fm.run->pending_nav = 0;
      fm.run->how_ended = 0;
      fm.run->running = false;
    } else if (r == NAV_EXIT) {
      do_exit(fm);
    } else if (r == NAV_QUIT) {
      do_quit(fm);
    }
    return;
  }
  if (f.action == ItemAction::FormCall && f.subform_fmp) {
    fm_chain(0, f.subform_fmp);
    return;
  }
  // A button that does nothing else ends the form.
  if (fm.run->item_active) leave_item(fm, false);
  call_hook(fm.end, fm);
  fm.run->how_ended = 0;
  fm.run->running = false;
}

void handle_pending(Form& fm) {
  const std::int16_t code = fm.run->pending_nav;
  // Cleared before acting, so that a request made by a function called during this step is kept
  // for the next one.
  fm.run->pending_nav = 0;
  switch (code) {
    case NAV_QUIT: do_quit(fm); break;
    case NAV_EXIT: do_exit(fm); break;
    case NAV_FIRST: {
      const int first = step_item(fm, -1, 1);
      if (fm.run->item_active && !leave_item(fm, true)) break;
      if (fm.run->pending_nav) break;
      if (Region* r = first >= 0 ? fm.items[first].region.get() : nullptr) {
        // The region starts from its top left; if member 0 cannot be entered, enter_item takes the
        // first that can.
        r->cur_row = 0;
        r->cur_member = 0;
        r->top_row = 0;
      }
      enter_item(fm, first, false);
      break;
    }
    case NAV_STAY:
      // Does nothing while the cursor is still in its item, so the begin functions do not run
      // twice.
      if (!fm.run->item_active) enter_item(fm, fm.run->cur_item, false);
      break;
    default: break;
  }
}

}  // namespace kit
