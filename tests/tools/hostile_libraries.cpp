#include "hostile_libraries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <tuple>

#include "compiler.hpp"
#include "files.hpp"

namespace hostile {

namespace lib = kit::lib;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::int32_t get32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
                                   (std::uint32_t{b[at + 2]} << 16) |
                                   (std::uint32_t{b[at + 3]} << 24));
}
std::int16_t get16(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
void put(Bytes& b, std::size_t at, int width, std::int64_t v) {
  for (int i = 0; i < width; ++i)
    b[at + i] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
}

// One element of a record as it lies in the file.
struct Element {
  std::string name;
  std::size_t at;  // file offset
  int width;       // 1, 2 or 4; 0 for a text (`at` is its count) or raw bytes
  bool text;
};

// Walks a record's body by its element table, noting where each element lies.
struct Locator {
  const Bytes& b;
  std::size_t pos;
  std::size_t end;
  std::vector<Element>& out;
  bool ok = true;
  void number(const char* name, int width) {
    if (pos + static_cast<std::size_t>(width) > end) {
      ok = false;
      return;
    }
    out.push_back({name, pos, width, false});
    pos += static_cast<std::size_t>(width);
  }
  void operator()(const char* n, std::uint8_t&, lib::Show = lib::Show::Dec) { number(n, 1); }
  void operator()(const char* n, std::int16_t&, lib::Show = lib::Show::Dec) { number(n, 2); }
  void operator()(const char* n, std::uint16_t&, lib::Show = lib::Show::Dec) { number(n, 2); }
  void operator()(const char* n, std::int32_t&, lib::Show = lib::Show::Dec) { number(n, 4); }
  template <std::size_t M>
  void operator()(const char* n, lib::Text<M>&, lib::Show = lib::Show::Dec) {
    if (!ok || pos + 2 > end) {
      ok = false;
      return;
    }
    out.push_back({n, pos, 2, true});
    pos += 2 + static_cast<std::size_t>(std::max<std::int16_t>(get16(b, pos), 0));
  }
  template <std::size_t N>
  void operator()(const char*, lib::Raw<N>&, lib::Show = lib::Show::Dec) {
    pos += N;
  }
};

using Records =
    std::tuple<lib::LtHdr, lib::LtLatt, lib::LtDir, lib::LtFm, lib::LtFmwn, lib::LtFmmsgwn,
               lib::LtFmdoc, lib::LtSr, lib::LtObj, lib::LtText, lib::LtFld, lib::LtFldpic,
               lib::LtFldnotes, lib::LtToggle, lib::LtFldrange, lib::LtClist, lib::LtFmnotes,
               lib::LtLanames, lib::LtFmend, lib::LtFmbeg, lib::LtExp, lib::LtShad, lib::LtMtog>;

template <std::size_t I = 0>
void locate(std::int16_t type, Locator& loc) {
  if constexpr (I < std::tuple_size_v<Records>) {
    using R = std::tuple_element_t<I, Records>;
    if (R::type == type) {
      R r;
      R::visit(r, loc);
      return;
    }
    locate<I + 1>(type, loc);
  }
}

struct Record {
  std::size_t at, len;
  std::int16_t type;
  int nth;  // among the records of its type
};

std::vector<Record> records_of(const Bytes& b) {
  std::vector<Record> out;
  std::vector<int> seen(32, 0);
  for (std::size_t at = 0; at + lib::FRAME_SIZE <= b.size();) {
    const std::int16_t t = get16(b, at);
    const auto len = static_cast<std::size_t>(get32(b, at + 2));
    out.push_back({at, len, t, seen[static_cast<std::size_t>(-t) % seen.size()]++});
    at += len;
  }
  return out;
}

std::string label(const Record& r) {
  return std::string(lib::record_name(r.type)) + "#" + std::to_string(r.nth);
}

// Removes (negative `change`) or inserts bytes behind `at` and moves the header's latt_pos
// and the directory's item_pos that lie behind it along, so that only the record spoiled is
// wrong.
Bytes resized(Bytes b, std::size_t at, std::size_t from, long change) {
  if (change < 0)
    b.erase(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from) - change);
  else b.insert(b.begin() + static_cast<long>(from), static_cast<std::size_t>(change), 0);
  const auto move = [&](std::size_t field) {
    const std::int32_t v = get32(b, field);
    if (v > static_cast<std::int32_t>(at)) put(b, field, 4, v + change);
  };
  move(lib::FRAME_SIZE + 6);
  for (std::size_t d = lib::DIR_POS; d + 40 <= b.size() && get16(b, d) == lib::LT_DIR; d += 40)
    move(d + 6);
  return b;
}

// The values a number is set to: its limits, around nothing, and the file's length.
std::vector<std::int64_t> limits(int width, std::size_t file_size) {
  const auto size = static_cast<std::int64_t>(file_size);
  switch (width) {
    case 1: return {0, 255};
    case 2: return {-32768, -1, 0, 32767};
    default:
      return {std::numeric_limits<std::int32_t>::min(), -1, size,
              std::numeric_limits<std::int32_t>::max()};
  }
}

// The records whose every element is set to its limits: the first few of each type and every
// record of the item that holds a region, so that each kind of element is spoiled in each
// place it stands without trying the same element of a hundred alike fields.
constexpr int kRecordsOfEachType = 4;

void byte_level(const Bytes& base, std::vector<Library>& out) {
  const std::vector<Record> recs = records_of(base);
  const std::int32_t latt_pos = get32(base, lib::FRAME_SIZE + 6);
  // From the LT_FMBEG to the LT_FMEND of the first item that holds a region.
  std::pair<std::size_t, std::size_t> region_item{0, 0};
  std::size_t item_start = 0;
  bool has_region = false;
  for (const Record& r : recs) {
    if (r.type == lib::LT_FMBEG) item_start = r.at, has_region = false;
    if (r.type == lib::LT_SR) has_region = true;
    if (r.type == lib::LT_FMEND && has_region && region_item.second == 0)
      region_item = {item_start, r.at + r.len};
  }
  for (const Record& r : recs) {
    const std::string l = label(r);
    // Cut at the record's start and inside it.
    out.push_back(
        {l + " cut at its start", Bytes(base.begin(), base.begin() + static_cast<long>(r.at))});
    out.push_back({l + " cut inside",
                   Bytes(base.begin(), base.begin() + static_cast<long>(r.at + r.len / 2))});
    // Left out, emptied to its framing, grown by junk.
    out.push_back({l + " missing", resized(base, r.at, r.at, -static_cast<long>(r.len))});
    {
      Bytes b = resized(base, r.at, r.at + lib::FRAME_SIZE,
                        -static_cast<long>(r.len - lib::FRAME_SIZE));
      put(b, r.at + 2, 4, lib::FRAME_SIZE);
      out.push_back({l + " empty", std::move(b)});
    }
    {
      Bytes b = resized(base, r.at, r.at + r.len, 64);
      put(b, r.at + 2, 4, static_cast<std::int64_t>(r.len + 64));
      out.push_back({l + " grown", std::move(b)});
    }
    // Its framing.
    for (std::int64_t len :
         {std::int64_t{5}, static_cast<std::int64_t>(r.len) + 1, std::int64_t{0x7FFFFFFF}}) {
      Bytes b = base;
      put(b, r.at + 2, 4, len);
      out.push_back({l + ".reclen=" + std::to_string(len), std::move(b)});
    }
    for (std::int16_t type : {std::int16_t{-18}, std::int16_t{lib::LT_FMEND}}) {
      if (type == r.type) continue;
      Bytes b = base;
      put(b, r.at, 2, type);
      out.push_back({l + ".rectype=" + std::to_string(type), std::move(b)});
    }
    if (r.nth >= kRecordsOfEachType && !(r.at >= region_item.first && r.at < region_item.second))
      continue;
    // Every element at its limits; texts with counts of nothing and huge.
    std::vector<Element> elems;
    Locator loc{base, r.at + lib::FRAME_SIZE, r.at + r.len, elems};
    locate(r.type, loc);
    for (const Element& e : elems) {
      const std::string name = l + "." + e.name;
      if (e.text) {
        for (std::int64_t count : {0, 32767}) {
          Bytes b = base;
          put(b, e.at, 2, count);
          out.push_back({name + ".count=" + std::to_string(count), std::move(b)});
        }
        continue;
      }
      std::vector<std::int64_t> values = limits(e.width, base.size());
      // Offsets that lead back into the file: to the header, the directory, an item's own
      // entry, the attribute tables (a ring of references).
      if (e.name == "item_pos" || e.name == "latt_pos")
        values.insert(values.end(),
                      {std::int64_t{lib::DIR_POS}, static_cast<std::int64_t>(r.at), latt_pos});
      for (std::int64_t v : values) {
        Bytes b = base;
        put(b, e.at, e.width, v);
        out.push_back({name + "=" + std::to_string(v), std::move(b)});
      }
    }
  }
}

std::vector<std::uint8_t> written(const lib::Library& l) {
  std::vector<std::uint8_t> b;
  EXPECT_EQ(lib::write_library(l, b), 0);
  return b;
}

// Spoilings of the parsed model, written back: references that go round, names that are
// empty or twice, sizes at their limits that need other elements to stay whole.
void model_level(const lib::Library& base, std::vector<Library>& out) {
  const auto add = [&](const std::string& what, auto&& spoil) {
    lib::Library l = base;
    spoil(l);
    out.push_back({what, written(l)});
  };
  for (std::size_t i = 0; i < base.entries.size(); ++i) {
    const lib::Item& item = base.entries[i].item;
    const std::string n = item.fm.name.s;
    add(n + " next and previous itself", [&](lib::Library& l) {
      l.entries[i].item.fm.next_fmstr.s = n;
      l.entries[i].item.fm.prev_fmstr.s = n;
    });
    add(n + " in a ring with the next entry", [&](lib::Library& l) {
      lib::Item& other = l.entries[(i + 1) % l.entries.size()].item;
      l.entries[i].item.fm.next_fmstr.s = other.fm.name.s;
      other.fm.next_fmstr.s = n;
    });
    add(n + " every item its own pull-down", [&](lib::Library& l) {
      for (lib::Object& o : l.entries[i].item.objects) {
        o.fld.subform.s = n;
        o.fld.fld_load = 0;
      }
    });
    add(n + " every item a MENUCALL of itself", [&](lib::Library& l) {
      for (lib::Object& o : l.entries[i].item.objects) {
        o.fld.act.s = "MENUCALL";
        o.fld.subform.s = n;
      }
    });
    add(n + " names emptied", [&](lib::Library& l) {
      lib::Item& it = l.entries[i].item;
      it.fm.name.s.clear();
      for (lib::Object& o : it.objects) o.fld.name.s.clear();
      l.entries[i].dir.name_len = 0;
    });
    add(n + " twice in the directory", [&](lib::Library& l) { l.entries.push_back(l.entries[i]); });
    add(n + " without objects", [&](lib::Library& l) { l.entries[i].item.objects.clear(); });
    add(n + " its window at the limits", [&](lib::Library& l) {
      lib::LtFmwn& w = l.entries[i].item.wn;
      w.re = w.ce = 32767;
      w.vrows = w.vcols = 32767;
    });
    for (std::size_t k = 0; k < item.objects.size(); ++k) {
      const std::string o = n + " object " + std::to_string(k);
      add(o + " at the limits", [&](lib::Library& l) {
        lib::Object& obj = l.entries[i].item.objects[k];
        obj.fld.piclen = 32767;
        obj.sr.datarowq = 32767;
        obj.sr.user_bytes = 32767;
        obj.sr.row_q = obj.sr.col_q = 32767;
        for (lib::FieldOption& opt : obj.opts)
          if (auto* t = std::get_if<lib::LtToggle>(&opt)) t->tog_len1 = t->tog_len2 = 32767;
      });
      add(o + " every text full", [&](lib::Library& l) {
        lib::Object& obj = l.entries[i].item.objects[k];
        obj.pic.picture.s.assign(255, '9');
        obj.text.text.s.assign(255, 'W');
        obj.fld.name.s.assign(15, 'n');
      });
      add(o + " a region of one member per object", [&](lib::Library& l) {
        lib::Object& obj = l.entries[i].item.objects[k];
        if (obj.obj.obj_kind != lib::LtObj::REGION) return;
        obj.sr.datarowq = 32767;
        obj.sr.sr_load = lib::LtSr::LOAD_OWNDATA;
        obj.sr.user_bytes = 32767;
      });
    }
  }
}

}  // namespace

kit::lib::Library program_library() {
  const fs::path dir = fs::path(MERIDO_SOURCE_DIR) / "resources" / "forms";
  std::vector<fs::path> paths;
  for (const auto& p : fs::directory_iterator(dir)) paths.push_back(p.path());
  std::sort(paths.begin(), paths.end());
  std::vector<formlib::SourceFile> files;
  for (const auto& p : paths) {
    formlib::SourceFile f{p.string(), {}};
    EXPECT_EQ(formlib::read_file(f.path, f.text), "");
    files.push_back(f);
  }
  lib::Library l;
  std::vector<std::string> errors;
  EXPECT_TRUE(formlib::compile_sources(files, l, errors)) << (errors.empty() ? "" : errors[0]);
  return l;
}

std::vector<Library> spoiled(const kit::lib::Library& base) {
  std::vector<Library> out;
  byte_level(written(base), out);
  model_level(base, out);
  return out;
}

}  // namespace hostile
