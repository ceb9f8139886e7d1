#pragma once
// Test data for the form-library codec: records whose every element holds a value of its
// own, and small libraries built from the parsed model.
#include <string>
#include <tuple>
#include <vector>

#include "kit/library_format.hpp"

namespace libtest {

namespace lib = kit::lib;

// Gives every element a value that differs from its neighbours' and from the defaults;
// texts hold a quote, a backslash, a control and a high byte. `full` fills texts to their
// maximum length.
struct Filler {
  int c = 1;
  bool full = false;
  void operator()(const char*, std::uint8_t& v, lib::Show = lib::Show::Dec) {
    v = static_cast<std::uint8_t>(c++ * 37 + 11);
  }
  void operator()(const char*, std::int16_t& v, lib::Show = lib::Show::Dec) {
    v = static_cast<std::int16_t>(c++ * 1013 - 20000);
  }
  void operator()(const char*, std::uint16_t& v, lib::Show = lib::Show::Dec) {
    v = static_cast<std::uint16_t>(c++ * 4099 + 3);
  }
  void operator()(const char*, std::int32_t& v, lib::Show = lib::Show::Dec) {
    v = c++ * 100003 - 700000;
  }
  template <std::size_t M>
  void operator()(const char*, lib::Text<M>& t, lib::Show = lib::Show::Dec) {
    std::string s = "t" + std::to_string(c++) + "\"\\\x01\xE9 #x";
    if (full) s.resize(M - 1, 'w');
    if (s.size() > M - 1) s.resize(M - 1);
    t.s = s;
  }
  template <std::size_t N>
  void operator()(const char*, lib::Raw<N>& a, lib::Show = lib::Show::Dec) {
    for (std::size_t i = 0; i < N; ++i) a[i] = static_cast<std::uint8_t>((c + i) * 7);
    ++c;
  }
  template <class R>
  R make() {
    R r;
    R::visit(r, *this);
    return r;
  }
};

using AllRecords =
    std::tuple<lib::LtHdr, lib::LtLatt, lib::LtDir, lib::LtFm, lib::LtFmwn, lib::LtFmmsgwn,
               lib::LtFmdoc, lib::LtSr, lib::LtObj, lib::LtText, lib::LtFld, lib::LtFldpic,
               lib::LtFldnotes, lib::LtToggle, lib::LtFldrange, lib::LtClist, lib::LtFmnotes,
               lib::LtLanames, lib::LtFmend, lib::LtFmbeg, lib::LtExp, lib::LtShad, lib::LtMtog>;

inline lib::Object object_of(std::int16_t kind) {
  lib::Object o;
  o.obj.obj_kind = kind;
  return o;
}

// A small live form with a text, a field and a button.
inline lib::Entry sample_form(const std::string& name) {
  lib::Entry e;
  e.item.fm.name.s = name.substr(0, 15);  // the directory name may have 16 characters
  lib::Object text = object_of(lib::LtObj::TEXT);
  text.text.text.s = "Name";
  lib::Object field = object_of(lib::LtObj::FIELD);
  field.fld.name.s = "f";
  field.pic.picture.s = "XXXX";
  field.fld.piclen = 4;
  lib::Object button = object_of(lib::LtObj::FIELD);
  button.fld.fld_type = 15;
  button.pic.picture.s = "OK";
  e.item.objects = {text, field, button};
  e.dir.name_len = static_cast<std::int16_t>(std::min<std::size_t>(name.size(), 16));
  std::copy_n(name.begin(), e.dir.name_len, e.dir.name.begin());
  return e;
}

// An item that holds every optional item record, every object kind and every field record,
// every element filled by `f` (the structure-bearing elements set so that it parses).
inline lib::Entry every_record(Filler& f) {
  lib::Entry e;
  e.dir = f.make<lib::LtDir>();
  e.item.beg = f.make<lib::LtFmbeg>();
  e.item.wn = f.make<lib::LtFmwn>();
  e.item.fm = f.make<lib::LtFm>();
  e.item.opts = {f.make<lib::LtShad>(), f.make<lib::LtExp>(), f.make<lib::LtFmmsgwn>(),
                 f.make<lib::LtFmnotes>(), f.make<lib::LtFmdoc>()};
  auto obj = [&](std::int16_t kind) {
    lib::Object o;
    o.obj = f.make<lib::LtObj>();
    o.obj.obj_kind = kind;
    return o;
  };
  auto field = [&](std::int16_t kind, std::int16_t fld_type) {
    lib::Object o = obj(kind);
    o.fld = f.make<lib::LtFld>();
    o.fld.fld_type = fld_type;
    if (lib::has_pic(kind)) o.pic = f.make<lib::LtFldpic>();
    return o;
  };
  lib::Object text = obj(lib::LtObj::TEXT);
  text.text = f.make<lib::LtText>();
  lib::Object data = field(lib::LtObj::FIELD, 2);
  data.opts = {f.make<lib::LtClist>(), f.make<lib::LtFldrange>(), f.make<lib::LtToggle>(),
               f.make<lib::LtMtog>(), f.make<lib::LtFldnotes>()};
  lib::Object listbox = field(lib::LtObj::LISTBOX, 2);
  listbox.opts = {f.make<lib::LtFldnotes>(), f.make<lib::LtMtog>()};
  lib::Object region = obj(lib::LtObj::REGION);
  region.sr = f.make<lib::LtSr>();
  region.members = {field(lib::LtObj::FIELD, 6), obj(lib::LtObj::TEXT)};
  region.members[1].text = f.make<lib::LtText>();
  e.item.objects = {text,
                    obj(lib::LtObj::LINE),
                    obj(lib::LtObj::BOX),
                    data,
                    field(lib::LtObj::FIELD, 15),
                    field(lib::LtObj::FIELD, 11),
                    field(lib::LtObj::MEMO, 2),
                    listbox,
                    region,
                    obj(6),
                    obj(42)};
  e.item.end = f.make<lib::LtFmend>();
  return e;
}

// Offsets of the records of the given type, walking the frames from `from`.
inline std::vector<std::size_t> record_offsets(const std::vector<std::uint8_t>& b,
                                               std::int16_t type, std::size_t from = 0) {
  std::vector<std::size_t> out;
  for (std::size_t p = from; p + 6 <= b.size();) {
    const auto t = static_cast<std::int16_t>(b[p] | (b[p + 1] << 8));
    const std::size_t len = b[p + 2] | (b[p + 3] << 8) | (b[p + 4] << 16) |
                            (std::size_t{b[p + 5]} << 24);
    if (t == type) out.push_back(p);
    if (len < 6) break;
    p += len;
  }
  return out;
}

inline void put16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
inline void put32(std::vector<std::uint8_t>& b, std::size_t at, long v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

}  // namespace libtest
