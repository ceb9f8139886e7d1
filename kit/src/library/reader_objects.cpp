// An item's objects as the form's background, fields and scrollable regions.
#include <algorithm>
#include <memory>
#include <string>

#include "kit/borders.hpp"
#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/region.hpp"
#include "kit/window.hpp"
#include "reader_fields.hpp"
#include "reader_internal.hpp"

namespace kit {

namespace {

using lib::LtObj;

class ObjectBuilder {
 public:
  ObjectBuilder(Form& fm, int rows, int cols) : fm_(fm), rows_(rows), cols_(cols) {}

  int object(const lib::Object& o) {
    if (o.obj.obj_kind == LtObj::REGION) return region(o);
    if (o.obj.obj_kind == LtObj::FIELD) {
      std::unique_ptr<Field> f;
      if (int e = build_field(o, fm_, nullptr, f, why_)) return e;
      if (!fits(f->row, f->col, 1, shown_width(*f)))
        return refuse("field " + f->name + " does not fit its window");
      fm_.add_field(std::move(f));
      return 0;
    }
    return background(o);
  }

  const std::string& why() const { return why_; }

 private:
  bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
  // A rectangle of `rows` x `cols` at (row, col) lies wholly inside the window.
  bool fits(int row, int col, long rows, long cols) const {
    return row >= 0 && col >= 0 && rows >= 1 && cols >= 1 && row + rows <= rows_ &&
           col + cols <= cols_;
  }
  static int shown_width(const Field& f) { return std::max(f.display_width(), 1); }
  int refuse(std::string why) {
    why_ = std::move(why);
    return KE_CORRUPT;
  }

  // Texts, lines and boxes; memo fields and list boxes, which this kit does not enable; and
  // the objects of no kind, which are passed over.
  int background(const lib::Object& o) {
    const LtObj& b = o.obj;
    switch (b.obj_kind) {
      case LtObj::TEXT: {
        if (!inside(b.rb, b.cb)) return KE_CORRUPT;
        Text t;
        t.row = b.rb;
        t.col = b.cb;
        t.text = o.text.text.s;
        t.att = b.att;
        t.linked = (b.obj_flags & LtObj::LINKED) != 0;
        t.fld_id = b.fld_id;
        fm_.texts.push_back(std::move(t));
        return 0;
      }
      case LtObj::LINE: {
        Line l;
        l.row = b.rb;
        l.col = b.cb;
        l.vertical = (b.obj_flags & LtObj::VERTICAL) != 0;
        l.length = l.vertical ? b.re - b.rb + 1 : b.ce - b.cb + 1;
        l.border = b.border;
        l.att = b.att;
        const int last_row = l.vertical ? b.re : b.rb, last_col = l.vertical ? b.cb : b.ce;
        if (l.length < 1 || b.border >= BORDER_STYLES || !inside(b.rb, b.cb) ||
            !inside(last_row, last_col))
          return KE_CORRUPT;
        fm_.lines.push_back(l);
        return 0;
      }
      case LtObj::BOX: {
        if (b.re < b.rb || b.ce < b.cb || b.border >= BORDER_STYLES || !inside(b.rb, b.cb) ||
            !inside(b.re, b.ce))
          return KE_CORRUPT;
        Box x;
        x.top = b.rb;
        x.left = b.cb;
        x.bottom = b.re;
        x.right = b.ce;
        x.border = b.border;
        x.att = b.att;
        x.linked = (b.obj_flags & LtObj::LINKED) != 0;
        x.fld_id = b.fld_id;
        fm_.boxes.push_back(x);
        return 0;
      }
      case LtObj::MEMO:
      case LtObj::LISTBOX: report(KE_NOTENABLED, o.fld.name.s); return KE_CORRUPT;
      default: return 0;
    }
  }

  int region(const lib::Object& o) {
    const lib::LtSr& s = o.sr;
    if (s.datarowq < 0 || s.user_bytes < 0 || s.row_q < 1 || s.col_q < 1 ||
        o.obj.border >= BORDER_STYLES || !inside(s.rb, s.cb))
      return KE_CORRUPT;
    auto r = std::make_unique<Region>();
    r->data_rows = s.datarowq;
    r->first_row = s.rb;
    r->first_col = s.cb;
    r->rows_shown = s.row_q;
    r->cols_shown = s.col_q;
    r->att = s.att;
    r->border = o.obj.border;
    r->load = s.sr_load;
    r->user_bytes = s.user_bytes;
    r->name = s.name.s;
    if (!s.help.s.empty())
      r->help = help_text(s.help.s, (s.sr_load & lib::LtSr::LOAD_HELPKWD) != 0);
    r->srl.name = s.srl.s;
    r->beg.name = s.beg.s;
    r->end.name = s.end.s;
    r->rowbeg.name = s.rowbeg.s;
    r->rowend.name = s.rowend.s;
    for (const lib::Object& m : o.members) {
      if (m.obj.obj_kind != LtObj::FIELD) {
        if (int e = background(m)) return e;
        continue;
      }
      std::unique_ptr<Field> f;
      if (int e = build_field(m, fm_, r.get(), f, why_)) return e;
      // A member's row and column count from the region's top row and left column, and it
      // lies within the region's columns.
      if (f->row < 0 || f->col < 0 || f->col + shown_width(*f) > s.col_q)
        return refuse("field " + f->name + " does not fit its region " + r->name);
      r->add_field(std::move(f));
    }
    // The region as the form draws it: every shown row as high as its members reach, inside
    // its box.
    int row_height = 1;
    for (const auto& f : r->fields) row_height = std::max(row_height, f->row + 1);
    const int box = r->border ? 2 : 0;
    if (!fits(s.rb, s.cb, static_cast<long>(s.row_q) * row_height + box, s.col_q + box))
      return refuse("region " + r->name + " does not fit its window");
    if (static_cast<std::size_t>(s.datarowq) * r->computed_row_size() > REGION_MAX_BYTES)
      return refuse("region " + r->name + " holds more than " + std::to_string(REGION_MAX_BYTES) +
                    " bytes");
    fm_.add_region(std::move(r));
    return 0;
  }

  Form& fm_;
  int rows_, cols_;
  std::string why_;
};

}  // namespace

int build_objects(const lib::Item& item, Form& fm, std::string& why) {
  // A virtual window no larger than the window is where the objects are laid out.
  const lib::LtFmwn& wn = item.wn;
  const bool virtual_window = wn.vrows != 0 || wn.vcols != 0;
  ObjectBuilder b(fm, virtual_window ? wn.vrows : fm.wnp->inner_rows(),
                  virtual_window ? wn.vcols : fm.wnp->inner_cols());
  for (const lib::Object& o : item.objects) {
    if (int e = b.object(o)) {
      why = b.why();
      return e;
    }
  }
  return 0;
}

}  // namespace kit
