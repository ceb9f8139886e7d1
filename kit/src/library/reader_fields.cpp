// Field objects: data fields, push buttons and menu items with their optional records.
#include "reader_fields.hpp"

#include <string>
#include <string_view>
#include <variant>

#include "forms/picture.hpp"
#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "reader_internal.hpp"

namespace kit {

namespace {

using lib::LtFld;
using lib::LtObj;

// The most characters a field holds (the longest picture).
constexpr int MAX_PICLEN = 255;

// An empty keyword stays empty, so it can still be told from a named one: "COLORS" becomes
// "*COLORS", but "" does not become "*".
std::string keyword(const std::string& kwd) { return kwd.empty() ? kwd : "*" + kwd; }

bool is_item_keyword(std::string_view act) {
  return act == "FORMCALL" || act == "MENUCALL" || act == "CHECKMARK";
}

// The three keywords match by exact spelling, and other non-empty text is taken as a callback
// name. An empty `act` leaves the field's action as it was constructed.
void menu_item_action(const LtFld& r, Field& f) {
  const std::string& act = r.act.s;
  if (act == "FORMCALL") f.action = ItemAction::FormCall;
  else if (act == "MENUCALL") f.action = ItemAction::MenuCall;
  else if (act == "CHECKMARK") f.action = ItemAction::CheckMark;
  else if (!act.empty()) {
    f.action = ItemAction::Callback;
    f.act.name = act;
  }
  // Either bit alone rules the pull-down out. The menu loader reads this flag to decide whether
  // `subform` is also loaded as a menu, separately from the action chosen above.
  f.opens_pulldown = (r.fld_load & (LtFld::LOAD_NOMENU2 | LtFld::LOAD_NOMENU4)) == 0;
}

// A push button runs a form (FORMCALL) until the callback its `act` names replaces that.
void button_action(const LtFld& r, Field& f) {
  f.action = ItemAction::FormCall;
  // A keyword in `act` is not stored as a callback name, so it is never looked up as one; the
  // button then stays with FormCall.
  if (!is_item_keyword(r.act.s)) f.act.name = r.act.s;
}

void choice_list(const lib::LtClist& c, Field& f) {
  ChoiceListDef d;
  d.row = c.rb;
  d.col = c.cb;
  d.rows = c.rows;
  d.cols = c.cols;
  d.chosen = c.itemnum;
  d.title_loc = c.title_loc;
  d.flags = static_cast<std::uint16_t>(c.cl_flags);
  d.act_att = c.act_att;
  d.att = c.att;
  d.border = c.border;
  d.bdr_att = c.bdr_att;
  d.title_att = c.title_att;
  d.load = c.cl_load;
  d.title = c.title.s;
  d.section = keyword(c.kwd.s);
  d.help = help_text(c.help.s, (c.cl_load & lib::LtClist::LOAD_HELPKWD) != 0);
  f.clist = std::move(d);
}

// The record is ignored for character fields, buttons and menu items, which keep the length and
// flags they had.
void toggle(const lib::LtToggle& t, Field& f) {
  if (f.type == FT_CHAR || !f.is_data()) return;
  ToggleTexts x;
  x.yes_len = t.tog_len1;
  x.no_len = t.tog_len2;
  x.att_yes = t.att_yes;
  x.att_no = t.att_no;
  x.yes = t.st_yes.s;
  x.no = t.st_no.s;
  // Replaces the length taken from the picture: texts of 3 and 2 characters give 3 + 2 + 1 = 6.
  // The sum is not checked here; build_field does that after the options.
  f.length = t.tog_len1 + t.tog_len2 + 1;
  f.toggle = std::move(x);
  f.flags |= FLD_TOGGLE;
}

void multi_toggle(const lib::LtMtog& m, Field& f) {
  if (m.mtog_kind != 0 && m.mtog_kind != 1) return;  // not a kind this kit knows: no change
  MultiToggle x;
  x.kind = m.mtog_kind;
  x.spin_att = m.sp_att;
  x.spin_up = m.spin_up;
  x.spin_down = m.spin_dn;
  x.section = keyword(m.kwd.s);
  f.mtog = std::move(x);
}

void options(const std::vector<lib::FieldOption>& opts, Field& f) {
  // Records are applied in stored order, so a later one of the same kind replaces what an earlier
  // one set.
  for (const lib::FieldOption& opt : opts) {
    if (const auto* c = std::get_if<lib::LtClist>(&opt)) choice_list(*c, f);
    else if (const auto* r = std::get_if<lib::LtFldrange>(&opt))
      f.range = FieldRange{r->low.s, r->high.s};
    else if (const auto* t = std::get_if<lib::LtToggle>(&opt)) toggle(*t, f);
    else if (const auto* m = std::get_if<lib::LtMtog>(&opt)) multi_toggle(*m, f);
    // LT_FLDNOTES: designer notes, skipped.
  }
}

// The prompt of a data field or menu item, the box of a push button: the latest linked text
// or box with the field's number among those already read.
void link(const LtObj& obj, const Form& fm, Field& f) {
  if (!(obj.obj_flags & LtObj::LINKED)) return;
  if (f.is_button()) {
    // Searching from the back makes the latest box win when several carry the same number. With no
    // match the field is still built, just without a box.
    for (auto b = fm.boxes.rbegin(); b != fm.boxes.rend(); ++b) {
      if (!b->linked || b->fld_id != obj.fld_id) continue;
      f.has_box = true;
      f.box_top = b->top;
      f.box_left = b->left;
      f.box_bottom = b->bottom;
      f.box_right = b->right;
      f.box_border = b->border;
      f.box_att = b->att;
      return;
    }
    return;
  }
  for (auto t = fm.texts.rbegin(); t != fm.texts.rend(); ++t) {
    if (!t->linked || t->fld_id != obj.fld_id) continue;
    f.prompt = t->text;
    f.prompt_row = t->row;
    f.prompt_col = t->col;
    f.prompt_att = t->att;
    return;
  }
}

}  // namespace

// `out` is set only on success; on an error the half-built field is freed on return and the form
// is unchanged.
int build_field(const lib::Object& o, const Form& fm, Region* region, std::unique_ptr<Field>& out,
                std::string& why) {
  const LtFld& r = o.fld;
  if (!field_type_enabled(r.fld_type)) {
    report(KE_NOTENABLED, r.name.s);
    return KE_CORRUPT;
  }
  auto f = std::make_unique<Field>();
  // A field inside a region keeps its stored type even when the form is a menu.
  const bool menu_item = fm.kind == FM_MENU && !region;
  f->type = menu_item ? static_cast<int>(FT_MENUITEM) : r.fld_type;
  f->row = o.obj.rb;
  f->col = o.obj.cb;
  f->picture = o.pic.picture.s;
  f->length = f->is_data() ? r.piclen : static_cast<int>(f->picture.size());
  f->flags = static_cast<std::uint32_t>(r.fld_flags);
  if (f->flags & FLD_SKIP) f->opts |= SFO_SKIP;
  f->load = static_cast<std::uint32_t>(r.fld_load);
  f->act_att = r.act_att;
  f->inact_att = r.inact_att;
  f->skip_att = r.skip_att;
  f->selch_att = r.selch_att;
  f->selch_pos = r.selch_pos;
  f->boolyes_ch = static_cast<char>(r.boolyes_ch);
  f->boolno_ch = static_cast<char>(r.boolno_ch);
  f->name = r.name.s;
  f->label = r.label.s;
  f->msg = r.msg.s;
  f->help = help_text(r.help.s, (r.fld_load & LtFld::LOAD_HELPKWD) != 0);
  f->beg.name = r.beg.s;
  f->end.name = r.end.s;
  if (!menu_item) f->val.name = r.val.s;
  f->subform = r.subform.s;
  if (f->is_data()) f->value_format = r.datetimefmt.s;
  if (menu_item) menu_item_action(r, *f);
  else if (f->is_button()) button_action(r, *f);
  // Must run before the length check, because a toggle record changes the length.
  options(o.opts, *f);
  // Lengths 0 to 255 pass. Toggle texts of 200 and 60 characters give 261 and are refused, even if
  // the picture itself was short enough.
  if (f->length < 0 || f->length > MAX_PICLEN) return KE_CORRUPT;
  if (f->is_data() && !picture_fits_type(f->picture, f->type)) {
    why = "field " + f->name + ": picture \"" + f->picture + "\" does not suit field type " +
          std::to_string(f->type);
    return KE_CORRUPT;
  }
  // Sees only texts and boxes already in the form, so a linked one must be stored ahead of its
  // field.
  link(o.obj, fm, *f);
  out = std::move(f);
  return 0;
}

}  // namespace kit
