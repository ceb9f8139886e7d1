// Sizes and names of the record types.
#include "kit/library_format.hpp"

namespace kit::lib {
namespace {
struct TypeInfo {
  std::int16_t type;
  const char* name;
  SizeRange size;
};
constexpr TypeInfo TYPES[] = {
    {LT_HDR, "LT_HDR", {70, 70}},
    {LT_LATT, "LT_LATT", {210, 210}},
    {LT_DIR, "LT_DIR", {40, 40}},
    {LT_FM, "LT_FM", {100, 393}},
    {LT_FMWN, "LT_FMWN", {26, 26}},
    {LT_FMMSGWN, "LT_FMMSGWN", {23, 100}},
    {LT_FMDOC, "LT_FMDOC", {20, 96}},
    {LT_SR, "LT_SR", {45, 216}},
    {LT_OBJ, "LT_OBJ", {28, 28}},
    {LT_TEXT, "LT_TEXT", {9, 264}},
    {LT_FLD, "LT_FLD", {66, 354}},
    {LT_FLDPIC, "LT_FLDPIC", {9, 264}},
    {LT_FLDNOTES, "LT_FLDNOTES", {9, 309}},
    {LT_TOGGLE, "LT_TOGGLE", {18, 180}},
    {LT_FLDRANGE, "LT_FLDRANGE", {12, 174}},
    {LT_CLIST, "LT_CLIST", {35, 274}},
    {LT_FMNOTES, "LT_FMNOTES", {9, 309}},
    {-18, "record -18", {9, 88}},
    {LT_LANAMES, "LT_LANAMES", {882, 882}},
    {LT_FMEND, "LT_FMEND", {13, 13}},
    {LT_FMBEG, "LT_FMBEG", {32, 32}},
    {LT_EXP, "LT_EXP", {10, 10}},
    {LT_SHAD, "LT_SHAD", {26, 26}},
    {LT_MTOG, "LT_MTOG", {13, 94}},
};
const TypeInfo* info(std::int16_t rectype) {
  for (const auto& t : TYPES)
    if (t.type == rectype) return &t;
  return nullptr;
}
}  // namespace

SizeRange record_size_range(std::int16_t rectype) {
  const TypeInfo* t = info(rectype);
  return t ? t->size : SizeRange{0, 0};
}

const char* record_name(std::int16_t rectype) {
  const TypeInfo* t = info(rectype);
  return t ? t->name : "unknown record";
}

bool has_fld(std::int16_t k) {
  return k == LtObj::FIELD || k == LtObj::MEMO || k == LtObj::LISTBOX;
}
bool has_pic(std::int16_t k) { return k == LtObj::FIELD; }
bool has_opts(std::int16_t k) { return k == LtObj::FIELD || k == LtObj::LISTBOX; }

long count_objects(const std::vector<Object>& objects) {
  long n = 0;
  for (const Object& o : objects) n += 1 + count_objects(o.members);
  return n;
}

}  // namespace kit::lib
