// Reading the parsed model: header, directory, items with their objects, attribute tables.
#include <cstring>
#include <set>
#include <string>

#include "kit/library_format.hpp"

namespace kit::lib {
namespace {

// Reads one record of any of the variant's types, chosen by the record type at the stream.
template <class Variant, std::size_t I = 0>
int read_alternative(RecordStream& rs, std::int16_t rectype, Variant& out) {
  // Tries the variant's types in turn, the recursion being unrolled at compile time; when none has
  // this record type, the result is 74.
  if constexpr (I < std::variant_size_v<Variant>) {
    using R = std::variant_alternative_t<I, Variant>;
    if (R::type == rectype) {
      R rec;
      if (int e = rs.read(rec)) return e;
      // Assigned only after a complete read, so a failure leaves `out` as it was.
      out = std::move(rec);
      return 0;
    }
    return read_alternative<Variant, I + 1>(rs, rectype, out);
  } else {
    return 74;
  }
}

template <class Variant, std::size_t I = 0>
bool is_alternative(std::int16_t rectype) {
  if constexpr (I < std::variant_size_v<Variant>)
    return std::variant_alternative_t<I, Variant>::type == rectype ||
           is_alternative<Variant, I + 1>(rectype);
  else return false;
}

bool is_notes(std::int16_t rectype) {
  return rectype == LT_FMNOTES || rectype == LT_FMDOC || rectype == LT_FLDNOTES;
}

// Records of the variant's types, as many as stand in a row; designer notes passed over by
// their length when they are not kept.
template <class Variant>
int read_options(RecordStream& rs, std::vector<Variant>& out, Notes notes) {
  for (;;) {
    std::int16_t t;
    if (int e = rs.peek(t)) return e;
    // The first record of another type ends the row. It has only been peeked at, so the caller
    // reads it next.
    if (!is_alternative<Variant>(t)) return 0;
    if (notes == Notes::Skip && is_notes(t)) {
      if (int e = rs.skip(t)) return e;
      continue;
    }
    Variant v;
    if (int e = read_alternative(rs, t, v)) return e;
    out.push_back(std::move(v));
  }
}

// Whether the data left can hold `count` objects at all, each at least its LT_OBJ.
bool room_for_objects(const RecordStream& rs, long count) {
  // Checked before objects are read, so that a false count in the data cannot cause a huge
  // allocation. Callers refuse negative counts first.
  return static_cast<std::uint64_t>(count) <= rs.left() / OBJ_RECLEN;
}

// One object and, for a region, its members. `budget` is what is left of the item's object
// count before this object.
int read_object(RecordStream& rs, Object& o, long budget, bool in_region, Notes notes) {
  // The LT_OBJ record comes first, and its kind decides which records follow: a text; a field with
  // its optional picture and options; or a region and its members. For any other kind nothing more
  // is read.
  if (int e = rs.read(o.obj)) return e;
  const std::int16_t k = o.obj.obj_kind;
  if (k == LtObj::TEXT) return rs.read(o.text);
  if (has_fld(k)) {
    if (int e = rs.read(o.fld)) return e;
    if (has_pic(k))
      if (int e = rs.read(o.pic)) return e;
    if (has_opts(k))
      if (int e = read_options(rs, o.opts, notes)) return e;
    if (k == LtObj::LISTBOX) {
      // A list box without an LtMtog among its options is refused.
      bool has_mtog = false;
      for (const auto& opt : o.opts) has_mtog = has_mtog || std::holds_alternative<LtMtog>(opt);
      if (!has_mtog) return 74;
    }
    return 0;
  }
  if (k == LtObj::REGION) {
    // A region inside a region is refused, so the recursion goes only one level deep.
    if (in_region) return 12;
    if (int e = rs.read(o.sr)) return e;
    // The region itself takes one of the budget: with 5 left it may have at most 4 members.
    if (o.obj.memberq < 0 || o.obj.memberq > budget - 1) return 12;
    if (!room_for_objects(rs, o.obj.memberq)) return 71;
    o.members.resize(static_cast<std::size_t>(o.obj.memberq));
    long left = budget - 1;
    for (Object& m : o.members) {
      if (int e = read_object(rs, m, left, true, notes)) return e;
      left -= 1;
    }
  }
  return 0;
}

}  // namespace

int read_header(Source& src, LtHdr& hdr) {
  RecordStream rs(src, 0);
  const int e = rs.read(hdr);
  // A first record of the wrong type gets the same result as a wrong magic number: 13.
  if (e == 74) return 13;
  if (e) return e;
  return hdr.magic == LIB_MAGIC ? 0 : 13;
}

// Collects entries until a record of another type, deleted entries included; callers sort those
// out.
int read_directory(Source& src, std::vector<LtDir>& dir) {
  dir.clear();
  RecordStream rs(src, DIR_POS);
  for (;;) {
    std::int16_t t;
    if (int e = rs.peek(t)) return e;
    if (t != LT_DIR) return 0;
    LtDir d;
    if (int e = rs.read(d)) return e;
    dir.push_back(d);
  }
}

bool dir_matches(const LtDir& d, std::string_view name) {
  if (d.dir_flags & LtDir::DELETED) return false;
  // The length is checked against the name array as well, so the comparison stays inside it.
  // Lengths must be equal: "AB" does not match "ABC".
  if (d.name_len < 0 || static_cast<std::size_t>(d.name_len) != name.size() ||
      name.size() > d.name.size())
    return false;
  return std::memcmp(d.name.data(), name.data(), name.size()) == 0;
}

// Reads the directory only as far as the first match that is not deleted. item_pos is set only
// when the result is 0; an empty name gives 70 and an unknown one 77.
int find_item(Source& src, std::string_view name, std::uint64_t& item_pos) {
  if (name.empty()) return 70;
  RecordStream rs(src, DIR_POS);
  for (;;) {
    std::int16_t t;
    if (int e = rs.peek(t)) return e;
    if (t != LT_DIR) return 77;
    LtDir d;
    if (int e = rs.read(d)) return e;
    if (dir_matches(d, name)) {
      if (d.item_pos < 0) return 71;
      item_pos = static_cast<std::uint64_t>(d.item_pos);
      return 0;
    }
  }
}

// Reads a whole item in its stored order: beginning, window, form, options, objects, end. On an
// error `item` holds what was read so far, so it must not be used then.
int read_item(Source& src, std::uint64_t pos, Item& item, Notes notes) {
  item = Item{};
  RecordStream rs(src, pos);
  if (int e = rs.read(item.beg)) return e;
  if (int e = rs.read(item.wn)) return e;
  if (int e = rs.read(item.fm)) return e;
  if (int e = read_options(rs, item.opts, notes)) return e;
  if (item.fm.objq < 0) return 12;
  if (!room_for_objects(rs, item.fm.objq)) return 71;
  long left = item.fm.objq;
  while (left > 0) {
    Object o;
    if (int e = read_object(rs, o, left, false, notes)) return e;
    // objq counts region members too. With objq 4, a text leaves 3, and a region with 2 members
    // then takes 3 and leaves 0.
    left -= 1 + static_cast<long>(o.members.size());
    item.objects.push_back(std::move(o));
  }
  return rs.read(item.end);
}

// Stops after the form record, for callers that need no options or objects; those stay empty in
// `head`.
int read_item_head(Source& src, std::uint64_t pos, Item& head) {
  head = Item{};
  RecordStream rs(src, pos);
  if (int e = rs.read(head.beg)) return e;
  if (int e = rs.read(head.wn)) return e;
  return rs.read(head.fm);
}

// The two attribute tables and the names stand one after another from `pos`, so they must be read
// in this order.
int read_attributes(Source& src, std::uint64_t pos, std::array<LtLatt, 2>& latt, LtLanames& names) {
  RecordStream rs(src, pos);
  if (int e = rs.read(latt[0])) return e;
  if (int e = rs.read(latt[1])) return e;
  return rs.read(names);
}

// The strict reading: each directory entry is read, even a deleted one, with its notes, and the
// first error ends it.
int read_library(Source& src, Library& lib) {
  lib = Library{};
  if (int e = read_header(src, lib.hdr)) return e;
  std::vector<LtDir> dir;
  if (int e = read_directory(src, dir)) return e;
  for (const LtDir& d : dir) {
    Entry entry{d, {}};
    if (d.item_pos < 0) return 71;
    if (int e = read_item(src, static_cast<std::uint64_t>(d.item_pos), entry.item)) return e;
    lib.entries.push_back(std::move(entry));
  }
  if (lib.hdr.latt_pos < 0) return 71;
  return read_attributes(src, static_cast<std::uint64_t>(lib.hdr.latt_pos), lib.latt, lib.lanames);
}

// The lenient reading: deleted entries, entries with an impossible name length and repeated names
// are passed over, and designer notes are dropped. An item that is kept must still read without
// error.
int read_library_as_found(Source& src, Library& lib) {
  lib = Library{};
  if (int e = read_header(src, lib.hdr)) return e;
  std::vector<LtDir> dir;
  if (int e = read_directory(src, dir)) return e;
  std::set<std::string> names;
  for (const LtDir& d : dir) {
    if ((d.dir_flags & LtDir::DELETED) || d.name_len < 1 ||
        d.name_len > static_cast<std::int16_t>(d.name.size()))
      continue;
    // emplace reports false for a name already seen, so the first entry of a name wins, as in
    // find_item.
    if (!names
             .emplace(reinterpret_cast<const char*>(d.name.data()),
                      static_cast<std::size_t>(d.name_len))
             .second)
      continue;
    Entry entry{d, {}};
    if (d.item_pos < 0) return 71;
    if (int e = read_item(src, static_cast<std::uint64_t>(d.item_pos), entry.item, Notes::Skip))
      return e;
    lib.entries.push_back(std::move(entry));
  }
  if (lib.hdr.latt_pos < 0) return 71;
  RecordStream rs(src, static_cast<std::uint64_t>(lib.hdr.latt_pos));
  if (int e = rs.read(lib.latt[0])) return e;
  // Remembered before the read, because a failed read may leave the stream at another place.
  const std::uint64_t second = rs.pos();
  if (rs.read(lib.latt[1]) != 0) {
    // Passed over by its length alone, whatever its type, as the reader does.
    lib.latt[1] = lib.latt[0];
    std::uint8_t f[FRAME_SIZE];
    if (int e = src.read_at(second, f, FRAME_SIZE)) return e;
    // The length is in bytes 2 to 5 of the frame, low byte first: 0x20 0 0 0 gives 32.
    const std::int32_t len = static_cast<std::int32_t>(
        std::uint32_t{f[2]} | (std::uint32_t{f[3]} << 8) | (std::uint32_t{f[4]} << 16) |
        (std::uint32_t{f[5]} << 24));
    // The length counts from the start of the record, frame included, so a smaller one is
    // impossible and would put the next read inside this frame.
    if (len < static_cast<std::int32_t>(FRAME_SIZE)) return 12;
    rs.seek(second + static_cast<std::uint64_t>(len));
  }
  return rs.read(lib.lanames);
}

}  // namespace kit::lib
