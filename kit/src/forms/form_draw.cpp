// Drawing a form into its window: background, prompts, fields, buttons and regions.
#include <algorithm>
#include <string>

#include "forms/field_value.hpp"
#include "forms/forms_internal.hpp"
#include "forms/picture.hpp"
#include "kit/borders.hpp"
#include "kit/window.hpp"

namespace kit {

namespace {

// Each control character becomes one blank, so the text keeps its width; bytes from 128 up pass
// unchanged.
std::string printable(std::string s) {
  for (char& ch : s)
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
  return s;
}

// Only lengthens: a text already wider than `width` comes back whole.
std::string pad(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) s.append(width - s.size(), ' ');
  return s;
}

// A text's characters merged into its picture: literals as they stand, input positions
// from the text or blank.
std::string merge_picture(const Field& f, const std::string& text) {
  if (f.type == FT_FREETEXT) return pad(text.substr(0, std::max(f.length, 0)), f.length);
  std::string out;
  std::size_t next = 0;
  for (char pc : f.picture) {
    if (!is_picchar(pc)) {
      out += pc;
    } else {
      // For three input positions, a literal dash and two more positions, the text "1234" comes
      // out as "123-4" and a blank. Only input positions use up a character of the text.
      out += next < text.size() ? text[next] : ' ';
      ++next;
    }
  }
  // A field longer than its picture goes on after it without literals: 3 input positions and a
  // length of 5 add two more, as field_inputs also counts them.
  for (int extra = static_cast<int>(pic_inputs(f.picture).size()); extra < f.length; ++extra) {
    out += next < text.size() ? text[next] : ' ';
    ++next;
  }
  return out;
}

std::string byte_display(const Field& f, unsigned char byte) {
  // Any byte other than 0 shows as yes; the toggle's words are padded so that the shorter one
  // covers the longer.
  if (f.type == FT_BOOL) {
    if (f.toggle) return pad(byte ? f.toggle->yes : f.toggle->no, f.display_width());
    return std::string(
        1, byte ? (f.boolyes_ch ? f.boolyes_ch : 'Y') : (f.boolno_ch ? f.boolno_ch : 'N'));
  }
  // A character not yet set shows the field's "no" character when it has one, otherwise a blank.
  if (byte == 0) return std::string(1, f.boolno_ch ? f.boolno_ch : ' ');
  return std::string(1, static_cast<char>(byte));
}

void draw_box(Window& w, int top, int left, int bottom, int right, int style, int att) {
  if (style <= 0 || bottom < top || right < left) return;
  const auto ch = border_chars(style, true);
  for (int c = left + 1; c < right; ++c) {
    w.put(top, c, ch[BP_TOP], att);
    w.put(bottom, c, ch[BP_BOTTOM], att);
  }
  for (int r = top + 1; r < bottom; ++r) {
    w.put(r, left, ch[BP_LEFT], att);
    w.put(r, right, ch[BP_RIGHT], att);
  }
  // The corners come last and lie outside both loops, so no edge overwrites them.
  w.put(top, left, ch[BP_TL], att);
  w.put(top, right, ch[BP_TR], att);
  w.put(bottom, right, ch[BP_BR], att);
  w.put(bottom, left, ch[BP_BL], att);
}

// For a field outside a region, `row` must be -1, the row that enter_field gives its edit; with 0
// the field would not count as current.
bool is_current(const Form& fm, const Field& f, int row) {
  return fm.run->item_active && fm.run->edit && fm.run->edit->f == &f && fm.run->edit->row == row;
}

void draw_field(Form& fm, Window& w, Field& f, int wrow, int wcol, int data_row) {
  const bool current = is_current(fm, f, data_row);
  // The row bar: while the cursor is in one member of a region, the members of that row with
  // SFO_ROWBAR are drawn as active too.
  const bool on_row = fm.run->item_active && fm.run->edit && fm.run->edit->f &&
                      fm.run->edit->f->region == f.region && f.region &&
                      fm.run->edit->row == data_row && (f.opts & SFO_ROWBAR);
  const bool skipped = f.is_protected() || (f.opts & SFO_SKIP);
  const int att = (current || on_row) ? f.act_att : (skipped ? f.skip_att : f.inact_att);
  const std::string text = field_display(fm, f, data_row);
  w.put_text(wrow, wcol, text, att);
  // The marked letter is left out while the button is current, so the active colour runs through
  // its whole text.
  if (!f.is_data() && f.selch_pos != NO_SELCH && f.selch_pos < text.size() && !current)
    w.put(wrow, wcol + f.selch_pos, static_cast<unsigned char>(text[f.selch_pos]), f.selch_att);
}

void draw_region(Form& fm, Window& w, Region& r) {
  const int top = region_top(r), left = region_left(r);
  const int height = region_row_height(r);
  // Cleared first, because the loop stops at the end of the data: with 10 rows of data, top_row 8
  // and 5 rows shown, rows 8 and 9 are drawn and three stay blank.
  w.fill(top, left, r.rows_shown * height, r.cols_shown, U' ', r.att);
  for (int shown = 0; shown < r.rows_shown; ++shown) {
    const int data_row = r.top_row + shown;
    if (data_row >= r.data_rows) break;
    for (auto& m : r.fields) {
      const int line = top + shown * height + m->row;
      // A member's prompt stands on every row, at its place counted from the region's left.
      if (m->prompt_in_rows && !m->prompt.empty())
        w.put_text(top + shown * height + m->prompt_row, left + m->prompt_col, m->prompt,
                   m->prompt_att);
      draw_field(fm, w, *m, line, left + m->col, data_row);
    }
  }
}

}  // namespace

int region_row_height(const Region& r) {
  int h = 1;
  for (const auto& m : r.fields) h = std::max(h, m->row + 1);
  return h;
}
int region_top(const Region& r) { return r.first_row + (r.border ? 1 : 0); }
int region_left(const Region& r) { return r.first_col + (r.border ? 1 : 0); }

// Scrolls no further than needed: with 20 rows of data, 5 shown and top_row 0, moving to row 7
// makes top_row 3. The cursor is clamped first because the view is worked out from it, and the
// last clamp pulls the view back when the data has become shorter.
void region_follow_cursor(Region& r) {
  r.cur_row = std::clamp(r.cur_row, 0, std::max(r.data_rows - 1, 0));
  if (r.cur_row < r.top_row) r.top_row = r.cur_row;
  if (r.cur_row >= r.top_row + r.rows_shown) r.top_row = r.cur_row - r.rows_shown + 1;
  r.top_row = std::clamp(r.top_row, 0, std::max(r.data_rows - r.rows_shown, 0));
}

std::string field_display(Form& fm, Field& f, int row) {
  if (!f.is_data()) return f.picture;
  const bool current = is_current(fm, f, row);
  if (f.type == FT_BOOL || f.type == FT_CHAR) {
    unsigned char byte = 0;
    // The current field is shown from the edit, so what is typed appears before it is copied into
    // the storage.
    if (current) {
      byte = fm.run->edit->byte;
    } else {
      std::size_t size = 0;
      byte = field_storage(fm, f, row, &size)[0];
    }
    return byte_display(f, byte);
  }
  std::string text;
  if (current) {
    text = fm.run->edit->buf.text();
  } else {
    std::size_t size = 0;
    const unsigned char* store = field_storage(fm, f, row, &size);
    text = storage_to_text(f, store, size);
  }
  text = printable(std::move(text));
  if (f.type == FT_INT16 || f.type == FT_INT32) {
    // A number never spills over its field: one too wide for it shows as stars, and a
    // field without room (an empty picture) shows nothing.
    const int width = f.display_width();
    // 12345 in a width of 4 shows as "****", not as a cut number that would read as another value.
    if (static_cast<int>(text.size()) > width) return std::string(std::max(width, 0), '*');
    return pad(text, width);
  }
  return merge_picture(f, text);
}

namespace {

// Later drawing covers earlier: boxes, then lines, then texts, then the region borders, prompts
// and button boxes in item order.
void draw_background(Form& fm, Window& w) {
  w.clear();
  for (const Box& b : fm.boxes) draw_box(w, b.top, b.left, b.bottom, b.right, b.border, b.att);
  for (const Line& l : fm.lines) {
    const auto ch = border_chars(l.border ? l.border : 1, true);
    for (int i = 0; i < l.length; ++i) {
      if (l.vertical) w.put(l.row + i, l.col, ch[BP_LEFT], l.att);
      else w.put(l.row, l.col + i, ch[BP_TOP], l.att);
    }
  }
  for (const Text& t : fm.texts) w.put_text(t.row, t.col, t.text, t.att);
  for (auto& item : fm.items) {
    if (item.region) {
      Region& r = *item.region;
      if (r.border) {
        draw_box(w, r.first_row, r.first_col, region_top(r) + r.rows_shown * region_row_height(r),
                 region_left(r) + r.cols_shown, r.border, r.att);
      }
      continue;
    }
    Field& f = *item.field;
    if (!f.prompt.empty()) w.put_text(f.prompt_row, f.prompt_col, f.prompt, f.prompt_att);
    if (f.is_button() && f.has_box)
      draw_box(w, f.box_top, f.box_left, f.box_bottom, f.box_right, f.box_border, f.box_att);
  }
}

}  // namespace

void draw_form(Form& fm, bool full) {
  if (!fm.wnp) return;
  Window& w = *fm.wnp;
  // Without `full`, only fields and regions are painted again, so a changed prompt, text or box
  // needs a full drawing to appear.
  if (full) draw_background(fm, w);
  for (auto& item : fm.items) {
    if (item.field) draw_field(fm, w, *item.field, item.field->row, item.field->col, -1);
    else if (item.region) draw_region(fm, w, *item.region);
  }
  // The cursor: in the field being edited, at its editing position.
  if (fm.run->item_active && fm.run->edit && fm.run->edit->f) {
    Field& f = *fm.run->edit->f;
    int r = f.row, c = f.col;
    if (Region* reg = f.region) {
      r = region_top(*reg) + (fm.run->edit->row - reg->top_row) * region_row_height(*reg) + f.row;
      c = region_left(*reg) + f.col;
    }
    w.r = r;
    w.c = c + edit_cursor_col(*fm.run->edit);
    w.place_cursor();
  }
}

}  // namespace kit
