// The dumper: every block written with the elements that differ from what the compiler
// would fill in by itself.
#include "dumper.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "blocks.hpp"

namespace formlib {
namespace {

using lib::Object;

// Writes a library back as source text and leaves out the values the compiler would supply itself.
// For each record it prepares a second one with default and derived values, turns both into slots
// and writes the pairs that differ. The library's own blocks go to a file numbered 0 if they are
// not all default, and each entry gets a file of its own. An Emitter gathers the text of one file.
// Blocks come in the order the compiler accepts: head, options, objects, fmend.
constexpr std::size_t LINE_WIDTH = 96;

class Emitter {
 public:
  // The two lists are compared by index, so both must come from the same slot function for records
  // of the same kind. The positional value is written even when it equals the default: form ""
  // tells the compiler that the empty name is meant.
  void block(int indent, const std::string& keyword, const Slots& actual, const Slots& defaults,
             const char* positional, std::vector<std::string> extra = {}) {
    std::string line(static_cast<std::size_t>(indent), ' ');
    line += keyword;
    if (positional)
      for (const Slot& s : actual)
        if (s.name == positional) line += " " + format(s);
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < actual.size(); ++i) {
      if (positional && actual[i].name == positional) continue;
      if (!same_value(actual[i], defaults[i]))
        pairs.push_back(actual[i].name + "=" + format(actual[i]));
    }
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    const std::string cont(static_cast<std::size_t>(indent) + 2, ' ');
    for (const std::string& p : pairs) {
      // The space before the pair counts: 90 characters and a pair of 5 make 96 and fit, while a
      // pair of 6 goes to a new line. That line has no keyword, so the compiler adds it to the
      // same block.
      if (line.size() + 1 + p.size() > LINE_WIDTH && line.size() > cont.size()) {
        out_ += line + "\n";
        line = cont + p;
      } else {
        line += (line.empty() || line.back() == ' ' ? "" : " ") + p;
      }
    }
    out_ += line + "\n";
  }
  void raw(const std::string& s) { out_ += s; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Works on copies, since the slot functions take a record they may change. With always false, a
// record equal to its default gives no block.
template <class R, class SlotsFn>
void record_block(Emitter& em, int indent, const char* kw, const R& actual, R dflt,
                  SlotsFn slots_of, const char* positional = nullptr, bool always = true) {
  R a = actual;
  Slots sa = slots_of(a), sd = slots_of(dflt);
  bool differs = false;
  for (std::size_t i = 0; i < sa.size(); ++i) differs = differs || !same_value(sa[i], sd[i]);
  if (always || differs) em.block(indent, kw, sa, sd, positional);
}

void dump_object(Emitter& em, int indent, const Object& actual) {
  const ObjKw kw = keyword_of(actual);
  Object a = actual;
  std::vector<std::string> extra;
  // Flag and number are written as one link key. Clearing both in the copy keeps them from showing
  // up again as differences.
  if (a.obj.obj_flags & lib::LtObj::LINKED) {
    extra.push_back("link=" + std::to_string(a.obj.fld_id));
    a.obj.obj_flags = static_cast<std::uint16_t>(a.obj.obj_flags & ~lib::LtObj::LINKED);
    a.obj.fld_id = 0;
  }
  Object d = default_object(kw);
  // Derives from the actual values, as the compiler will from the written ones. A text "Name" at
  // cb 10 with ce 13 gets no ce key, but one with ce 20 gets ce=20.
  derive_object(kw, actual, d, nullptr);
  em.block(indent, keyword_name(kw), object_slots(kw, a), object_slots(kw, d),
           object_positional(kw), extra);
  if (lib::has_opts(actual.obj.obj_kind) && kw != ObjKw::OBJECT)
    for (const lib::FieldOption& opt : actual.opts) {
      lib::FieldOption o = opt, blank;
      // Gives blank the same alternative as opt, so that the two slot lists match one to one.
      field_option_keyword(field_option_name(opt), blank);
      em.block(indent + 2, field_option_name(opt), field_option_slots(o), field_option_slots(blank),
               field_option_positional(opt));
    }
  if (kw == ObjKw::REGION) {
    for (const Object& m : actual.members) dump_object(em, indent + 2, m);
    em.raw(std::string(static_cast<std::size_t>(indent), ' ') + "endregion\n");
  }
}

// `shadowed`: an earlier live entry has the same directory name, so this one can never be
// found; its directory block names it, which tells the compiler that this is meant.
std::string dump_entry(const lib::Entry& e, bool shadowed) {
  Emitter em;
  const std::int16_t kind = e.item.fm.kind;
  const char* kw = item_keyword_of(kind);
  lib::Entry d;
  // Sets the kind that the keyword implies, so the comparison is made with what the compiler would
  // start from.
  item_keyword(kw, d.item.fm.kind);
  derive_item(e, d, nullptr, nullptr);
  record_block(em, 0, kw, e.item.fm, d.item.fm, fm_slots, "name");
  if (shadowed) {
    lib::LtDir a = e.dir, b = d.dir;
    Slots sa = dir_slots(a), sb = dir_slots(b);
    std::vector<std::string> extra;
    // A name that differs from the derived one is written by block anyway. Adding it only when the
    // two are equal avoids a key given twice, which the compiler refuses.
    for (std::size_t i = 0; i < sa.size(); ++i)
      if (sa[i].name == "name" && same_value(sa[i], sb[i]))
        extra.push_back("name=" + format(sa[i]));
    em.block(0, "directory", sa, sb, nullptr, extra);
  } else {
    record_block(em, 0, "directory", e.dir, d.dir, dir_slots, nullptr, false);
  }
  record_block(em, 0, "begin", e.item.beg, lib::LtFmbeg{}, all_slots<lib::LtFmbeg>, nullptr, false);
  record_block(em, 0, "window", e.item.wn, lib::LtFmwn{}, all_slots<lib::LtFmwn>);
  for (const lib::ItemOption& opt : e.item.opts) {
    lib::ItemOption o = opt, blank;
    item_option_keyword(item_option_name(opt), blank);
    em.block(0, item_option_name(opt), item_option_slots(o), item_option_slots(blank),
             item_option_positional(opt));
  }
  for (const Object& o : e.item.objects) dump_object(em, 0, o);
  record_block(em, 0, "fmend", e.item.end, lib::LtFmend{}, all_slots<lib::LtFmend>, nullptr, false);
  return em.take();
}

// The number keeps files apart when two names become alike after the replacement: 7 with two
// digits and "MY FORM" give 07-MY_FORM.frm.
std::string file_name(std::size_t number, std::size_t digits, const std::string& name) {
  std::string safe;
  for (char c : name)
    safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
  if (safe.empty()) safe = "item";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*zu-", static_cast<int>(digits), number);
  return buf + safe + ".frm";
}

}  // namespace

std::vector<DumpFile> dump_library(const lib::Library& lib) {
  std::vector<DumpFile> files;
  const std::size_t digits = lib.entries.size() >= 100 ? std::to_string(lib.entries.size()).size()
                                                       : 2;
  const lib::LtLatt dl = default_latt();
  lib::LtHdr hdr = lib.hdr;
  hdr.latt_pos = 0;  // computed, never written
  if (hdr != lib::LtHdr{} || lib.latt[0] != dl || lib.latt[1] != dl ||
      lib.lanames != lib::LtLanames{}) {
    Emitter em;
    em.raw("# The library's header and attribute tables.\n");
    record_block(em, 0, "library", lib.hdr, lib::LtHdr{}, header_slots);
    // Both tables are written when either differs, because the compiler fills them by order: a
    // single block meant for the second would land in the first.
    if (lib.latt[0] != dl || lib.latt[1] != dl) {
      record_block(em, 0, "latt", lib.latt[0], dl, all_slots<lib::LtLatt>);
      record_block(em, 0, "latt", lib.latt[1], dl, all_slots<lib::LtLatt>);
    }
    record_block(em, 0, "lanames", lib.lanames, lib::LtLanames{}, all_slots<lib::LtLanames>,
                 nullptr, false);
    files.push_back({file_name(0, digits, "library"), em.take()});
  }
  std::set<std::string> live;
  for (std::size_t i = 0; i < lib.entries.size(); ++i) {
    const lib::LtDir& dir = lib.entries[i].dir;
    bool shadowed = false;
    // Follows the test in the compiler's finish_item, so an entry is marked as shadowed just where
    // the compiler would otherwise report its name as already defined.
    if (!(dir.dir_flags & lib::LtDir::DELETED) && dir.name_len >= 0 && dir.name_len <= 16)
      shadowed = !live.emplace(reinterpret_cast<const char*>(dir.name.data()),
                               static_cast<std::size_t>(dir.name_len))
                      .second;
    files.push_back({file_name(i + 1, digits, lib.entries[i].item.fm.name.s),
                     dump_entry(lib.entries[i], shadowed)});
  }
  return files;
}

}  // namespace formlib
