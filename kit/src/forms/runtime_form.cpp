// Forms, regions and fields built in code.
#include "kit/runtime_form.hpp"

#include <algorithm>

#include "forms/forms_internal.hpp"
#include "forms/picture.hpp"
#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/errors.hpp"
#include "kit/window.hpp"

namespace kit {

namespace {

// Free text counts every character of the picture; other types count only the input positions that
// pic_inputs finds in it.
int input_count(const std::string& picture, int fld_type) {
  if (fld_type == FT_FREETEXT) return static_cast<int>(picture.size());
  return static_cast<int>(pic_inputs(picture).size());
}

// Checks the type and the picture before anything is built. On failure the error is already
// raised, so callers just pass the null on.
std::unique_ptr<Field> make_field(const std::string& picture, int fld_type) {
  if (!field_type_enabled(fld_type)) {
    raise_error(KE_NOTENABLED, nullptr);
    return nullptr;
  }
  if (!picture_fits_type(picture, fld_type)) {
    raise_error(KE_CORRUPT, picture.c_str());
    return nullptr;
  }
  auto f = std::make_unique<Field>();
  f->type = fld_type;
  f->picture = picture;
  f->length = input_count(picture, fld_type);
  return f;
}

// Puts `prompt`, when there is one, on the field's row, ending one column before the field.
bool prompt_left(Field& f, const char* prompt, int att) {
  if (!prompt || !*prompt) return false;
  f.prompt = prompt;
  f.prompt_row = f.row;
  // A field at column 20 with a prompt of 5 characters puts the prompt at 14 to 18 and leaves 19
  // blank.
  f.prompt_col = std::max(f.col - static_cast<int>(f.prompt.size()) - 1, 0);
  f.prompt_att = att;
  return true;
}

}  // namespace

// The window is made first, so when that fails no form has been allocated.
Form* fm_def(int row, int col, int rows, int cols, int att, const Border* border) {
  Window* w = wn_def(row, col, rows, cols, att, border);
  if (!w) return nullptr;
  auto* fm = new Form(FM_DATA);
  fm->wnp = w;
  return fm;
}

void sfm_opt(std::uint32_t options, bool on, Form* fmp) {
  if (!fmp) return;
  if (on) fmp->flags |= options;
  else fmp->flags &= ~options;
}

// The region keeps the pointer to the caller's rows and copies nothing, so the data must outlive
// the region's use of it. The row size is the caller's own, not computed from the fields; zero
// rows of data are accepted.
Region* sr_def(int row, int col, int rows, int cols, int att, const Border* border, int data_rows,
               void* data, std::size_t row_size, Form* fmp) {
  if (!fmp || !data) {
    raise_error(KE_NULLP, "sr_def");
    return nullptr;
  }
  if (rows < 1 || cols < 1 || data_rows < 0 || row_size == 0) {
    raise_error(KE_BADPARAM, "sr_def");
    return nullptr;
  }
  auto r = std::make_unique<Region>();
  r->first_row = row;
  r->first_col = col;
  r->rows_shown = rows;
  r->cols_shown = cols;
  r->att = static_cast<std::uint8_t>(att);
  r->border = static_cast<std::uint8_t>(border ? border->style : 0);
  r->data_rows = data_rows;
  r->data = data;
  r->row_size = row_size;
  r->bound = true;
  return fmp->add_region(std::move(r));
}

// A negative count gives an empty picture.
std::string pic_def(char ch, int count) { return std::string(std::max(count, 0), ch); }

// Binds a field to a place in the caller's row. `data` points into the first row, and its distance
// from the region's data becomes the field's offset: 12 bytes in gives offset 12. A null `data`
// means the start of the row.
Field* srf_def(int col, const char* prompt, int location, const std::string& picture, int fld_type,
               void* data, Region* srp) {
  if (!srp || !srp->data) {
    raise_error(KE_NULLP, "srf_def");
    return nullptr;
  }
  auto f = make_field(picture, fld_type);
  if (!f) return nullptr;
  const auto* base = static_cast<const unsigned char*>(srp->data);
  const auto* at = data ? static_cast<const unsigned char*>(data) : base;
  const std::size_t need = type_storage(fld_type, f->length);
  // The field's storage lies inside the first row record, and no further than its end.
  if (at < base || at >= base + srp->row_size) {
    raise_error(KE_CORRUPT, "srf_def");
    return nullptr;
  }
  f->offset = static_cast<std::size_t>(at - base);
  // With a row of 40 bytes and offset 30 there is room for 10. A text that needs 21 is cut to size
  // 10 and length 9, while a field of another type that needs more than 10 is refused, since part
  // of its value would be useless.
  const std::size_t room = srp->row_size - f->offset;
  if (need > 0 && fld_type != FT_TEXT && fld_type != FT_FREETEXT && need > room) {
    raise_error(KE_CORRUPT, "srf_def");
    return nullptr;
  }
  f->size = std::min(need, room);
  if ((fld_type == FT_TEXT || fld_type == FT_FREETEXT) && f->size > 0)
    f->length = std::min(f->length, static_cast<int>(f->size) - 1);
  f->col = col;
  // Locations count from 1 and rows from 0; location 0 also lands on row 0.
  f->row = std::max(location - 1, 0);
  if (prompt_left(*f, prompt, srp->att)) f->prompt_in_rows = true;
  return srp->add_field(std::move(f));
}

// A field placed on the form itself: it gets no offset here, and its prompt takes the form's
// attribute instead of a region's.
Field* fld_def(int row, int col, const char* prompt, const std::string& picture, int fld_type,
               Form* fmp) {
  if (!fmp) {
    raise_error(KE_NULLP, "fld_def");
    return nullptr;
  }
  auto f = make_field(picture, fld_type);
  if (!f) return nullptr;
  f->row = row;
  f->col = col;
  prompt_left(*f, prompt, LA_FORM);
  return fmp->add_field(std::move(f));
}

// A button does not go through make_field, so its text is stored in `picture` without being
// checked as one. With a null `act` the action is None.
Field* pb_def(int row, int col, const std::string& text, Callback act, Form* fmp) {
  if (!fmp) {
    raise_error(KE_NULLP, "pb_def");
    return nullptr;
  }
  auto f = std::make_unique<Field>();
  f->type = FT_BUTTON;
  f->row = row;
  f->col = col;
  f->picture = text;
  f->length = static_cast<int>(text.size());
  f->act.fn = act;
  f->action = act ? ItemAction::Callback : ItemAction::None;
  f->act_att = LA_BUTTON_HI;
  f->inact_att = LA_BUTTON;
  return fmp->add_field(std::move(f));
}

void sf_opt(std::uint32_t options, bool on, Field* fldp) {
  if (!fldp) return;
  if (on) fldp->opts |= options;
  else fldp->opts &= ~options;
}

// Attributes are kept in one byte each, so only the low 8 bits of each value survive.
void sf_att(int act_att, int inact_att, int skip_att, Field* fldp) {
  if (!fldp) return;
  fldp->act_att = static_cast<std::uint8_t>(act_att);
  fldp->inact_att = static_cast<std::uint8_t>(inact_att);
  fldp->skip_att = static_cast<std::uint8_t>(skip_att);
}

}  // namespace kit
