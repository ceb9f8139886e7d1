// What has changed in a form since its run began or was saved, and the question asked
// before a form that saves is left with changes.
#include <cstring>
#include <vector>

#include "forms/field_refusals.hpp"
#include "forms/field_value.hpp"
#include "forms/form_loop.hpp"
#include "forms/quit_over_forms.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"

namespace kit {

namespace {

LeaveQuestion g_leave_question = nullptr;

// The form's first push button, its Save; -1 when it has none.
int save_button(const Form& fm) {
  for (int i = 0; i < static_cast<int>(fm.items.size()); ++i)
    if (fm.items[i].field && fm.items[i].field->is_button()) return i;
  return -1;
}

}  // namespace

// The edit is written into a copy of the storage and the two compared.
bool edit_differs(Form& fm, FieldEdit& e) {
  if (!e.typed || !e.f->is_data()) return false;
  std::size_t size = 0;
  const unsigned char* store = field_storage(fm, *e.f, e.row, &size);
  std::vector<unsigned char> copy(store, store + size);
  if (!text_to_storage(*e.f, edit_text(e), copy.data(), copy.size())) return true;
  return std::memcmp(copy.data(), store, size) != 0;
}

namespace {

// Whether every data field keeps its value inside the bound record.
bool record_holds_every_value(Form& fm) {
  if (!fm.data) return false;
  const auto* first = static_cast<unsigned char*>(fm.data);
  for (Field* f : fm.all_fields()) {
    if (!f->is_data()) continue;
    const int rows = f->region ? f->region->data_rows : 1;
    for (int row = 0; row < rows; ++row) {
      std::size_t size = 0;
      const unsigned char* store = field_storage(fm, *f, f->region ? row : -1, &size);
      if (store < first || store + size > first + fm.data_size) return false;
    }
  }
  return true;
}

}  // namespace

void remember_values(Form& fm) {
  fm.run->saved_values.clear();
  fm.run->changed = false;
  if (!record_holds_every_value(fm)) return;
  const auto* first = static_cast<unsigned char*>(fm.data);
  fm.run->saved_values.assign(first, first + fm.data_size);
}

// A value typed back to what was saved is no change: the record is compared with the one
// remembered, not told by what was copied into it.
bool values_changed(Form& fm, bool with_edit) {
  FormRunState& run = *fm.run;
  FieldEdit* e = with_edit && run.item_active && run.edit ? run.edit.get() : nullptr;
  if (run.saved_values.size() != fm.data_size || fm.data_size == 0)
    return run.changed || (e && edit_differs(fm, *e));
  const auto* first = static_cast<unsigned char*>(fm.data);
  std::vector<unsigned char> now(first, first + fm.data_size);
  if (e && e->typed && e->f->is_data()) {
    std::size_t size = 0;
    const unsigned char* store = field_storage(fm, *e->f, e->row, &size);
    if (!text_to_storage(*e->f, edit_text(*e), now.data() + (store - first), size)) return true;
  }
  return now != run.saved_values;
}

bool fm_changed(Form* fmp) {
  if (!fmp || !fmp->run) return false;
  return fmp->run->nested_changed || values_changed(*fmp, true);
}

void fm_saved(Form* fmp) {
  if (!fmp || !fmp->run) return;
  remember_values(*fmp);
  fmp->run->nested_changed = false;
  if (fmp->run->edit) fmp->run->edit->typed = false;
}

// Ctrl-C leaves each form with changes through this question before it quits; with no
// question it quits at once.
void set_leave_question(LeaveQuestion ask) {
  g_leave_question = ask;
  if (ask) use_quit_over_forms();
  else set_quit_over_forms({});
}

bool saves(const Form& fm) { return (fm.flags & FMO_SAVES) && save_button(fm) >= 0; }

bool save_refused_for_blank(Form& fm, const Field& button) {
  const int at = save_button(fm);
  if (!saves(fm) || fm.items[at].field.get() != &button) return false;
  for (int i = 0; i < static_cast<int>(fm.items.size()); ++i) {
    Field* f = fm.items[i].field.get();
    if (!f || !f->is_data() || !(f->flags & FLD_REQUIRED)) continue;
    std::size_t size = 0;
    const unsigned char* store = field_storage(fm, *f, -1, &size);  // sets size: call it first
    if (storage_to_text(*f, store, size).find_first_not_of(' ') != std::string::npos) continue;
    refuse_blank_on_save(*f, button);
    move_to(fm, i, false);
    return true;
  }
  return false;
}

void press_save(Form& fm) {
  const int at = save_button(fm);
  if (at < 0) return;
  if (fm.run->cur_item != at || !fm.run->item_active) {
    move_to(fm, at, false);
    if (fm.run->pending_nav || fm.run->cur_item != at || !fm.run->item_active) return;
  }
  press_button(fm, *fm.items[at].field);
}

namespace {

bool ask_and_leave(Form& fm) {
  const int last_key = _ki_last;
  const LeaveAnswer answer = g_leave_question(&fm);
  fm.run->full_redraw = true;
  if (answer == LeaveAnswer::Save) {
    press_save(fm);
    if (!fm.run->running) return false;  // the save's own result ended the form
    // Saved: the form is left, as was asked, also when its Save keeps it open.
    if (!fm_changed(&fm) && (fm.run->pending_nav == 0 || fm.run->pending_nav == NAV_QUIT)) {
      fm.run->pending_nav = 0;
      return true;
    }
  } else {
    // The fields' end functions see the key that asked to leave, not the answer's.
    _ki_last = last_key;
  }
  if (answer == LeaveAnswer::Leave) return true;
  // The form goes on: the cursor goes back into an item it was taken out of.
  if (fm.run->running && !fm.run->pending_nav && !fm.run->item_active)
    fm.run->pending_nav = NAV_STAY;
  return false;
}

}  // namespace

bool may_leave(Form& fm) {
  if (!saves(fm) || !g_leave_question || !fm_changed(&fm)) return true;
  quit_question_asked();
  const bool left = ask_and_leave(fm);
  quit_question_answered(left);
  return left;
}

}  // namespace kit
