// Keywords, named elements, defaults and derived defaults of the source blocks.
#include "blocks.hpp"

#include <algorithm>
#include <cstring>

namespace formlib {
namespace {

using lib::LtObj;

// Ties each block keyword of the source format to the record it fills and back again, and lists as
// slots the elements a block may set. A keyword is recognised first; it then gives a blank record,
// that record's slots and the element its positional value sets. The derive functions work out
// values that follow from others, such as an end column from a text's length. They keep no state
// between calls. Their source and destination may be one record, or a real record and a set of
// defaults to compare it with.
struct ObjKwInfo {
  ObjKw kw;
  const char* name;
  std::int16_t obj_kind;
};
// Searched by word and by kw, so each name and each kw stands here once. Field, button and item
// share one obj_kind and differ in fld_type, which default_object sets. The 6 for object is just a
// starting value, since that block can set obj_kind itself.
constexpr ObjKwInfo OBJ_KWS[] = {
    {ObjKw::FIELD, "field", LtObj::FIELD},       {ObjKw::BUTTON, "button", LtObj::FIELD},
    {ObjKw::ITEM, "item", LtObj::FIELD},         {ObjKw::TEXT, "text", LtObj::TEXT},
    {ObjKw::LINE, "line", LtObj::LINE},          {ObjKw::BOX, "box", LtObj::BOX},
    {ObjKw::REGION, "region", LtObj::REGION},    {ObjKw::MEMO, "memo", LtObj::MEMO},
    {ObjKw::LISTBOX, "listbox", LtObj::LISTBOX}, {ObjKw::OBJECT, "object", 6},
};
constexpr std::int16_t TYPE_MENU_ITEM = 11, TYPE_BUTTON = 15;

bool given(const Given* g, const char* name) { return g && g->count(name); }
std::int16_t as16(int v) { return static_cast<std::int16_t>(v); }
// Lengths 0 and 1 both give 1, so an end column worked out as cb + width - 1 never falls before
// cb.
int width(std::size_t len) { return static_cast<int>(std::max<std::size_t>(len, 1)); }

// The characters of a data field's picture that take input; the rest are literals.
int picture_inputs(const std::string& pic) {
  static constexpr std::string_view PICCHARS = "XA9#*!@ZU";
  // Each character is judged by itself: "99/99/99" gives 6 and "(999) 999-9999" gives 10.
  return static_cast<int>(std::count_if(
      pic.begin(), pic.end(), [](char c) { return PICCHARS.find(c) != std::string_view::npos; }));
}

// Compares word with the name at each alternative's index, by recursion over the types, and puts a
// default-built record of the matching type in out. The names array needs an entry for every
// alternative, since the recursion stops only at the variant's size. With no match, out stays as
// it was.
template <class Variant, std::size_t I = 0>
bool make_alternative(std::string_view word, const char* const* names, Variant& out) {
  if constexpr (I < std::variant_size_v<Variant>) {
    if (word == names[I]) {
      out = std::variant_alternative_t<I, Variant>{};
      return true;
    }
    return make_alternative<Variant, I + 1>(word, names, out);
  } else {
    return false;
  }
}

// Index order follows the variants' alternatives.
constexpr const char* FIELD_OPTION_NAMES[] = {"clist", "range", "toggle", "mtog", "fieldnotes"};
constexpr const char* ITEM_OPTION_NAMES[] = {"shadow", "effect", "msgwin", "notes", "doc"};

bool is_callback_name(std::string_view n) {
  return n == "srl" || n == "beg" || n == "end" || n == "val" || n == "act" || n == "sus" ||
         n == "rowbeg" || n == "rowend";
}
bool is_kit_action(const std::string& s) {
  return s == "FORMCALL" || s == "MENUCALL" || s == "CHECKMARK";
}

// Adds up the bytes of the texts of the records an item keeps.
struct TextSizes {
  // These become perm_size and res_size. The sums may pass 32767 while counting; derive_item caps
  // them at the end.
  long perm = 0, res = 0;
  void operator()(const char* n, const std::string& s) {
    // The label was a reserved text: left out, so that a library keeps its sizes.
    if (std::strcmp(n, "label") == 0) return;
    // Callback names go to res, but the three kit actions count in perm like plain texts. A text
    // counts its length plus one: "CHECK" under val adds 6 to res, "FORMCALL" there adds 9 to
    // perm. An empty callback adds nothing, while an empty plain text still adds 1 to perm.
    if (is_callback_name(n) && !is_kit_action(s)) {
      if (!s.empty()) res += static_cast<long>(s.size()) + 1;
    } else {
      perm += static_cast<long>(s.size()) + 1;
    }
  }
  template <class R>
  void record(const R& r) {
    R::visit(r, *this);
  }
  // Elements that are not text end up here and add nothing, so a visit can pass over every element
  // of a record.
  template <class T>
  void operator()(const char*, const T&, Show = Show::Dec) {}
  template <std::size_t M>
  void operator()(const char* n, const lib::Text<M>& t, Show = Show::Dec) {
    (*this)(n, t.s);
  }
  // Counts only the parts the object's kind uses, so text left in an unused part does not change
  // the sizes. Members of a region are counted by recursion.
  void object(const lib::Object& o) {
    const std::int16_t k = o.obj.obj_kind;
    if (k == LtObj::TEXT) record(o.text);
    if (lib::has_fld(k)) record(o.fld);
    if (lib::has_pic(k)) record(o.pic);
    for (const auto& opt : o.opts)
      std::visit(
          [&](const auto& r) {
            // A field's notes stay out of both sums, so changing them leaves perm_size and
            // res_size alone.
            if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, lib::LtFldnotes>) record(r);
          },
          opt);
    if (k == LtObj::REGION) record(o.sr);
    for (const auto& m : o.members) object(m);
  }
};

}  // namespace

bool object_keyword(std::string_view word, ObjKw& kw) {
  for (const auto& i : OBJ_KWS)
    if (word == i.name) {
      kw = i.kw;
      return true;
    }
  return false;
}

const char* keyword_name(ObjKw kw) {
  for (const auto& i : OBJ_KWS)
    if (i.kw == kw) return i.name;
  return "object";
}

ObjKw keyword_of(const lib::Object& o) {
  switch (o.obj.obj_kind) {
    case LtObj::FIELD:
      // The three share one obj_kind, so the stored fld_type decides: a field block that sets
      // type=15 is read back as a button.
      return o.fld.fld_type == TYPE_BUTTON      ? ObjKw::BUTTON
             : o.fld.fld_type == TYPE_MENU_ITEM ? ObjKw::ITEM
                                                : ObjKw::FIELD;
    case LtObj::TEXT: return ObjKw::TEXT;
    case LtObj::LINE: return ObjKw::LINE;
    case LtObj::BOX: return ObjKw::BOX;
    case LtObj::REGION: return ObjKw::REGION;
    case LtObj::MEMO: return ObjKw::MEMO;
    case LtObj::LISTBOX: return ObjKw::LISTBOX;
    default: return ObjKw::OBJECT;
  }
}

lib::Object default_object(ObjKw kw) {
  lib::Object o;
  for (const auto& i : OBJ_KWS)
    if (i.kw == kw) o.obj.obj_kind = i.obj_kind;
  if (kw == ObjKw::BUTTON) o.fld.fld_type = TYPE_BUTTON;
  if (kw == ObjKw::ITEM) o.fld.fld_type = TYPE_MENU_ITEM;
  return o;
}

// The slots refer to o itself, so o must stay in place while they are used. Two objects of the
// same kw and obj_kind give lists of the same order, which lets the dumper compare them index by
// index.
Slots object_slots(ObjKw kw, lib::Object& o) {
  Slots s;
  std::vector<const char*> skip_obj = {"memberq"};
  // Under the other keywords the kind is fixed by the keyword, so obj_kind is no key there.
  if (kw != ObjKw::OBJECT) skip_obj.push_back("obj_kind");
  add_slots(s, o.obj, skip_obj);
  const std::int16_t k = o.obj.obj_kind;
  if (kw == ObjKw::TEXT) add_slots(s, o.text);
  if (lib::has_fld(k) && kw != ObjKw::OBJECT) add_slots(s, o.fld);
  if (lib::has_pic(k) && kw != ObjKw::OBJECT) add_slots(s, o.pic);
  // The region record's rb, cb and att would clash with those of o.obj, so they get longer names.
  // derive_object looks for the same longer names in the given set.
  if (kw == ObjKw::REGION)
    add_slots(s, o.sr, {}, {{"rb", "sr_rb"}, {"cb", "sr_cb"}, {"att", "sr_att"}});
  return s;
}

const char* object_positional(ObjKw kw) {
  switch (kw) {
    case ObjKw::TEXT: return "text";
    case ObjKw::BUTTON:
    case ObjKw::ITEM: return "picture";
    case ObjKw::FIELD:
    case ObjKw::REGION:
    case ObjKw::MEMO:
    case ObjKw::LISTBOX: return "name";
    default: return nullptr;
  }
}

// No case reads a value that it has itself written before, so src and dst may be the same object.
void derive_object(ObjKw kw, const lib::Object& src, lib::Object& dst, const Given* g) {
  const LtObj& so = src.obj;
  switch (kw) {
    case ObjKw::TEXT:
      if (!given(g, "re")) dst.obj.re = so.rb;
      // The end column is inclusive: "Name" at cb 10 ends at 10 + 4 - 1 = 13, and an empty text
      // ends at 10.
      if (!given(g, "ce")) dst.obj.ce = as16(so.cb + width(src.text.text.s.size()) - 1);
      break;
    case ObjKw::FIELD:
    case ObjKw::BUTTON:
    case ObjKw::ITEM: {
      const std::string& pic = src.pic.picture.s;
      // The type decides, not kw, because a field block can set its own type. Buttons and menu
      // items take the picture's full length, data fields count only the input places: "99/99"
      // gives 5 for a button and 4 for a data field.
      const bool shown = src.fld.fld_type == TYPE_BUTTON || src.fld.fld_type == TYPE_MENU_ITEM;
      if (!given(g, "piclen"))
        dst.fld.piclen = as16(shown ? static_cast<int>(pic.size()) : picture_inputs(pic));
      if (!given(g, "re")) dst.obj.re = so.rb;
      if (!given(g, "ce")) dst.obj.ce = as16(so.cb + width(pic.size()) - 1);
      break;
    }
    case ObjKw::MEMO:
    case ObjKw::LISTBOX:
      if (!given(g, "re")) dst.obj.re = so.rb;
      // The width comes from piclen, with anything below 1 taken as 1: cb 5 and piclen 20 give ce
      // 24.
      if (!given(g, "ce")) dst.obj.ce = as16(so.cb + std::max<int>(src.fld.piclen, 1) - 1);
      break;
    case ObjKw::REGION:
      if (!given(g, "sr_rb")) dst.sr.rb = so.rb;
      if (!given(g, "sr_cb")) dst.sr.cb = so.cb;
      if (!given(g, "sr_att")) dst.sr.att = so.att;
      // Both ends count, so rows 3 to 7 give a row_q of 5. A region's re and ce are not derived,
      // so they must be set before this.
      if (!given(g, "row_q")) dst.sr.row_q = as16(so.re - so.rb + 1);
      if (!given(g, "col_q")) dst.sr.col_q = as16(so.ce - so.cb + 1);
      break;
    default: break;
  }
}

bool field_option_keyword(std::string_view word, lib::FieldOption& blank) {
  return make_alternative(word, FIELD_OPTION_NAMES, blank);
}
const char* field_option_name(const lib::FieldOption& opt) {
  return FIELD_OPTION_NAMES[opt.index()];
}
Slots field_option_slots(lib::FieldOption& opt) {
  Slots s;
  std::visit([&](auto& r) { add_slots(s, r); }, opt);
  return s;
}
const char* field_option_positional(const lib::FieldOption& opt) {
  return std::holds_alternative<lib::LtFldnotes>(opt) ? "notes" : nullptr;
}

bool item_option_keyword(std::string_view word, lib::ItemOption& blank) {
  return make_alternative(word, ITEM_OPTION_NAMES, blank);
}
const char* item_option_name(const lib::ItemOption& opt) { return ITEM_OPTION_NAMES[opt.index()]; }
Slots item_option_slots(lib::ItemOption& opt) {
  Slots s;
  std::visit([&](auto& r) { add_slots(s, r); }, opt);
  return s;
}
const char* item_option_positional(const lib::ItemOption& opt) {
  return std::holds_alternative<lib::LtFmnotes>(opt) ? "notes" : nullptr;
}

bool item_keyword(std::string_view word, std::int16_t& kind) {
  if (word == "form") kind = 1;
  else if (word == "menu") kind = 2;
  else if (word == "plainwindow") kind = 3;
  else return false;
  return true;
}
const char* item_keyword_of(std::int16_t kind) {
  return kind == 2 ? "menu" : kind == 3 ? "plainwindow" : "form";
}

Slots fm_slots(lib::LtFm& fm) {
  Slots s;
  add_slots(s, fm, {"objq"});
  return s;
}
Slots dir_slots(lib::LtDir& dir) {
  Slots s;
  add_slots(s, dir, {"item_pos"});
  return s;
}

void derive_item(const lib::Entry& src, lib::Entry& dst, const Given* fm_given,
                 const Given* dir_given) {
  if (!given(dir_given, "name")) {
    // Clearing first leaves zeros behind a short name, which the search for its end relies on. A
    // name longer than the array is cut to fit.
    dst.dir.name.fill(0);
    const std::string& n = src.item.fm.name.s;
    std::memcpy(dst.dir.name.data(), n.data(), std::min(n.size(), dst.dir.name.size()));
  }
  // The length counts from the directory name as it finally stands.
  const auto& name = given(dir_given, "name") || !dir_given ? src.dir.name : dst.dir.name;
  if (!given(dir_given, "name_len")) {
    // Without a zero the whole array counts; "ORDERS" gives 6. When dir_given is null the name
    // measured is the one in src, so the length is right even where the directory name differs
    // from the form's.
    const auto* nul = std::find(name.begin(), name.end(), 0);
    dst.dir.name_len = static_cast<std::int16_t>(nul - name.begin());
  }
  TextSizes sizes;
  sizes.record(src.item.fm);
  for (const auto& opt : src.item.opts)
    if (const auto* m = std::get_if<lib::LtFmmsgwn>(&opt)) sizes.record(*m);
  for (const auto& o : src.item.objects) sizes.object(o);
  // The cap keeps the sum within 16 bits: 40000 is stored as 32767 instead of turning negative.
  if (!given(fm_given, "perm_size"))
    dst.item.fm.perm_size = as16(static_cast<int>(std::min(sizes.perm, 32767L)));
  if (!given(fm_given, "res_size"))
    dst.item.fm.res_size = as16(static_cast<int>(std::min(sizes.res, 32767L)));
}

Slots header_slots(lib::LtHdr& hdr) {
  Slots s;
  add_slots(s, hdr, {"latt_pos"});
  return s;
}

}  // namespace formlib
