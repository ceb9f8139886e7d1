#pragma once
// The blocks of the source format: which records each keyword stands for, which of their
// elements it names, its defaults and the defaults derived from other values.
// The compiler and the dumper share these, so that what one leaves out the other fills in.
#include <set>
#include <string>
#include <string_view>

#include "kit/library_format.hpp"
#include "slots.hpp"

namespace formlib {

using Given = std::set<std::string>;
namespace lib = kit::lib;

// ---- objects ----
enum class ObjKw { FIELD, BUTTON, ITEM, TEXT, LINE, BOX, REGION, MEMO, LISTBOX, OBJECT };
bool object_keyword(std::string_view word, ObjKw& kw);
const char* keyword_name(ObjKw kw);
ObjKw keyword_of(const lib::Object& o);
lib::Object default_object(ObjKw kw);
// The elements an object block names (the positional one included).
Slots object_slots(ObjKw kw, lib::Object& o);
// The element the positional value sets.
const char* object_positional(ObjKw kw);
// Sets in `dst` every derived element not in `given` (null: all) from the values of `src`.
void derive_object(ObjKw kw, const lib::Object& src, lib::Object& dst, const Given* given);

// ---- a field's optional records ----
bool field_option_keyword(std::string_view word, lib::FieldOption& blank);
const char* field_option_name(const lib::FieldOption& opt);
Slots field_option_slots(lib::FieldOption& opt);
const char* field_option_positional(const lib::FieldOption& opt);  // null: none

// ---- an item's optional records ----
bool item_option_keyword(std::string_view word, lib::ItemOption& blank);
const char* item_option_name(const lib::ItemOption& opt);
Slots item_option_slots(lib::ItemOption& opt);
const char* item_option_positional(const lib::ItemOption& opt);

// ---- item records ----
// "form", "menu", "plainwindow" and the kind each stands for.
bool item_keyword(std::string_view word, std::int16_t& kind);
const char* item_keyword_of(std::int16_t kind);  // "form" for a kind of none of the three
Slots fm_slots(lib::LtFm& fm);
Slots dir_slots(lib::LtDir& dir);
// Every element of a record that names no element to leave out (window, begin, fmend, latt,
// lanames).
template <class R>
Slots all_slots(R& rec) {
  Slots s;
  add_slots(s, rec);
  return s;
}
// The directory name and length, the text area sizes, from the finished item.
void derive_item(const lib::Entry& src, lib::Entry& dst, const Given* fm_given,
                 const Given* dir_given);

// ---- library records ----
Slots header_slots(lib::LtHdr& hdr);
// The attribute tables a library gets when its sources give none: the kit's built-in table.
lib::LtLatt default_latt();

}  // namespace formlib
