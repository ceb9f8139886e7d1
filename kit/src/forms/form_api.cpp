// What callbacks ask of a running form, and freeing a form.
#include <cstring>

#include "forms/field_value.hpp"
#include "forms/form_loop.hpp"
#include "kit/window.hpp"

namespace kit {

// Nothing moves yet: the request is kept until handle_pending acts on it, and a later call
// replaces an earlier one.
void sfm_nextitem(std::int16_t code, Form* fmp) {
  if (fmp) fmp->run->pending_nav = code;
}

std::int16_t pending_nav_request(const Form* fmp) {
  return fmp ? fmp->run->pending_nav : std::int16_t{0};
}

Field* _curfldp(Form* fmp) {
  if (!fmp) return nullptr;
  // The edit is asked first; without one, the answer comes from the current item and, in a region,
  // its remembered member.
  if (fmp->run->edit && fmp->run->edit->f) return fmp->run->edit->f;
  if (fmp->run->cur_item < 0 || fmp->run->cur_item >= static_cast<int>(fmp->items.size()))
    return nullptr;
  FormItem& item = fmp->items[fmp->run->cur_item];
  if (item.field) return item.field.get();
  Region& r = *item.region;
  if (r.cur_member >= 0 && r.cur_member < static_cast<int>(r.fields.size()))
    return r.fields[r.cur_member].get();
  return nullptr;
}

// Gives the number of bytes written, 0 on failure. A text counts its terminator, so "AB" gives 3.
// The room at `dest` is not known here: the caller must provide enough for the field's full value.
std::size_t fld_get(void* dest, Field* fldp, Form* fmp) {
  if (!dest || !fldp || !fmp || !fldp->is_data()) return 0;
  auto* out = static_cast<unsigned char*>(dest);
  const bool editing = fmp->run->edit && fmp->run->edit->f == fldp;
  // While the field is being edited, the edit's own row counts; -1 stands for a field outside any
  // region.
  const int row = editing ? fmp->run->edit->row : (fldp->region ? fldp->region->cur_row : -1);
  std::size_t size = 0;
  unsigned char* store = field_storage(*fmp, *fldp, row, &size);
  if (!editing) {
    if (fldp->type == FT_TEXT || fldp->type == FT_FREETEXT) {
      const std::string text = storage_to_text(*fldp, store, size);
      std::memcpy(out, text.data(), text.size());
      out[text.size()] = 0;
      return text.size() + 1;
    }
    std::memcpy(out, store, size);
    return size;
  }
  const std::string text = edit_text(*fmp->run->edit);
  const std::size_t need = type_storage(fldp->type, fldp->length);
  // The edit is converted in a scratch buffer first, so a number that does not convert leaves
  // `dest` untouched.
  std::vector<unsigned char> value(std::max<std::size_t>(need, 1), 0);
  if (!text_to_storage(*fldp, text, value.data(), value.size())) return 0;
  const std::size_t n = (fldp->type == FT_TEXT || fldp->type == FT_FREETEXT)
                            ? std::strlen(reinterpret_cast<const char*>(value.data())) + 1
                            : need;
  std::memcpy(out, value.data(), n);
  return n;
}

Region* cursrp(Form* fmp) {
  if (!fmp) return nullptr;
  if (fmp->run->cur_item >= 0 && fmp->run->cur_item < static_cast<int>(fmp->items.size()) &&
      fmp->items[fmp->run->cur_item].region)
    return fmp->items[fmp->run->cur_item].region.get();
  // The cursor is not in a region (on a push button, say): the form's first region.
  for (auto& item : fmp->items)
    if (item.region) return item.region.get();
  return nullptr;
}

void ssr_nextpos(int row, int col, Region* srp) {
  if (!srp || srp->fields.empty()) return;
  srp->cur_row = row;
  // A column outside the members keeps the current member, while a row outside the data is clamped
  // by region_follow_cursor.
  if (col >= 0 && col < static_cast<int>(srp->fields.size())) srp->cur_member = col;
  region_follow_cursor(*srp);
  // In a running form whose cursor is in this region, the field being edited moves too.
  for (Form* fm : running_forms()) {
    if (fm->run->item_active && fm->run->edit && fm->run->edit->f &&
        fm->run->edit->f->region == srp) {
      // The edit is pointed at the new cell directly, without leave_field or enter_field, so no
      // validation, end or begin function runs for this move.
      fm->run->edit->f = srp->fields[srp->cur_member].get();
      fm->run->edit->row = srp->cur_row;
      if (fm->run->edit->f->is_data()) edit_load(*fm, *fm->run->edit);
    }
  }
}

const Form* innermost_running_form() {
  return running_forms().empty() ? nullptr : running_forms().back();
}

void fm_free(Form* fmp) {
  if (!fmp) return;
  wn_free(fmp->err_wnp);
  wn_free(fmp->msg_wnp);
  wn_free(fmp->wnp);
  fmp->err_wnp = fmp->msg_wnp = fmp->wnp = nullptr;
  // The form must have been made with new; its items and run state go with it through their
  // unique_ptrs.
  delete fmp;
}

bool fld_put(const char* text, Field* fldp, Form* fmp) {
  if (!text || !fldp || !fmp || !fldp->is_data()) return false;
  const bool editing = fmp->run->edit && fmp->run->edit->f == fldp;
  const int row = editing ? fmp->run->edit->row : (fldp->region ? fldp->region->cur_row : -1);
  std::size_t size = 0;
  unsigned char* store = field_storage(*fmp, *fldp, row, &size);
  if (store == nullptr) return false;
  // Built apart from the storage, so a number that does not convert changes nothing, and zeroed,
  // so no remains of a longer old text follow the terminator. Only the conversion is checked here,
  // not the field's range.
  std::vector<unsigned char> value(size, 0);
  if (!text_to_storage(*fldp, text, value.data(), value.size())) return false;
  std::memcpy(store, value.data(), size);
  if (editing) {
    // Without the reload, commit_edit would write the old edit back over the new value when the
    // field is left.
    edit_load(*fmp, *fmp->run->edit);
    fmp->run->edit->typed = fmp->run->edit->touched = true;
  }
  fmp->run->full_redraw = true;
  return true;
}

// Searches the form's own fields, not the members of its regions; with duplicate names the first
// one added is found.
Field* fld_named(const char* name, Form* fmp) {
  if (!name || !fmp) return nullptr;
  for (auto& item : fmp->items) {
    if (item.field && item.field->name == name) return item.field.get();
  }
  return nullptr;
}

void sfm_keys(bool (*filter)(Form* fmp, int key), Form* fmp) {
  if (fmp) fmp->key_filter = filter;
}

}  // namespace kit
