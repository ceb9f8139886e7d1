// The compiler: source lines → blocks → records of the parsed model.
#include "compiler.hpp"

#include <map>
#include <sstream>

#include "blocks.hpp"
#include "token.hpp"

namespace formlib {
namespace {

using lib::Entry;
using lib::Object;

// Turns source text into library records, line by line and file by file. Each file gets its own
// FileCompiler, while LibraryState carries what must hold across files, such as the single header
// and the live names. A line with a keyword closes the open block and opens the next, and other
// lines add keys to the open one. The slots made on opening send each value straight into its
// record. Closing a block fills in derived values, and closing an item checks it as a whole. The
// first error ends the work on that file only.
struct LibraryState {
  std::map<std::string, std::string> live_names;  // directory name -> "path:line" of its item
  bool have_header = false;
  int latt_count = 0;
  bool have_lanames = false;
};

// Thrown by fail and fail_at and caught in run, which puts the path and line_ in front. The
// message itself therefore names no place.
class Failure {
 public:
  std::string msg;
};

class FileCompiler {
 public:
  FileCompiler(const SourceFile& f, lib::Library& l, LibraryState& ls)
      : file_(f), lib_(l), ls_(ls) {}

  // Compiles the file; returns the first error or "".
  std::string run() {
    std::istringstream in(file_.text);
    std::string text;
    int n = 0;
    try {
      while (std::getline(in, text)) {
        line_ = ++n;
        Line ln;
        if (std::string e = tokenize(text, ln); !e.empty()) fail(e);
        if (ln.empty()) continue;
        // A line of bare key=value pairs goes on with the open block, so a block may spread over
        // several lines. Empty lines in between do not close it.
        if (ln.keyword.empty()) {
          if (open_ == NONE) fail("key=value outside a block");
        } else {
          finish_block();
          start_block(ln);
        }
        for (const auto& p : ln.pairs) set_key(p.key, p.value);
      }
      line_ = n;
      // The last item has no later keyword to close it, so the end of the file does.
      finish_item();
    } catch (const Failure& f) {
      return file_.path + ":" + std::to_string(line_) + ": " + f.msg;
    }
    return "";
  }

 private:
  // The block that keys go to at the moment. FM, DIR and OBJECT get extra work in finish_block.
  enum Open {
    NONE,
    HEADER,
    LATT,
    LANAMES,
    FM,
    DIR,
    BEGIN,
    WINDOW,
    ITEMOPT,
    OBJECT,
    FIELDOPT,
    FMEND,
    ENDREGION
  };
  // Within an item this only moves forward, and steps may be skipped. HEAD takes directory, begin
  // and window, OPTIONS the optional item records, OBJECTS the objects and their options, and END
  // nothing more.
  enum Phase { HEAD, OPTIONS, OBJECTS, END };

  [[noreturn]] void fail(const std::string& msg) { throw Failure{msg}; }
  [[noreturn]] void fail_at(int line, const std::string& msg) {
    line_ = line;
    throw Failure{msg};
  }

  Entry& entry() { return lib_.entries.back(); }
  // While a region is open it is the last object of the item, because new objects go into its
  // members until endregion. That is why back() finds it.
  std::vector<Object>& container() {
    return region_open_ ? entry().item.objects.back().members : entry().item.objects;
  }

  void need_item(const std::string& kw) {
    if (!in_item_) fail("'" + kw + "' stands inside an item: begin with form, menu or plainwindow");
    if (phase_ == END) fail("'" + kw + "' after fmend: only a new item may follow");
  }

  void open(Open kind, const std::string& kw, Slots slots, const char* positional,
            const Token* value) {
    open_ = kind;
    keyword_ = kw;
    slots_ = std::move(slots);
    given_.clear();
    link_set_ = false;
    block_line_ = line_;
    // The positional value goes through set_key like a written key, so it counts as given: form
    // "A" name="B" fails because name is given twice.
    if (value) {
      if (!positional) fail("'" + kw + "' takes no positional value (write key=value)");
      set_key(positional, *value);
    }
  }

  void start_block(const Line& ln) {
    const std::string& kw = ln.keyword;
    const Token* pos = ln.has_positional ? &ln.positional : nullptr;
    std::int16_t kind;
    ObjKw okw;
    lib::ItemOption iopt;
    lib::FieldOption fopt;
    if (kw == "library" || kw == "latt" || kw == "lanames") {
      if (in_item_) fail("'" + kw + "' must come before the first item of its file");
      if (kw == "library") {
        if (ls_.have_header) fail("a second library block");
        ls_.have_header = true;
        seen_library_ = true;
        open(HEADER, kw, header_slots(lib_.hdr), nullptr, pos);
      } else {
        // seen_library_ belongs to one file, so latt and lanames must stand in the same file as
        // the library block.
        if (!seen_library_) fail("'" + kw + "' belongs after a library block");
        if (kw == "latt") {
          if (ls_.latt_count == 2) fail("a library has two latt tables, this is a third");
          // The first latt block fills table 0 and the second table 1. A table without a block
          // keeps the default from compile_sources.
          open(LATT, kw, all_slots(lib_.latt[static_cast<std::size_t>(ls_.latt_count++)]), nullptr,
               pos);
        } else {
          if (ls_.have_lanames) fail("a second lanames block");
          ls_.have_lanames = true;
          open(LANAMES, kw, all_slots(lib_.lanames), nullptr, pos);
        }
      }
    } else if (item_keyword(kw, kind)) {
      // Must run before the new entry is added, since the checks on the previous item work on the
      // last entry of the library.
      finish_item();
      lib_.entries.emplace_back();
      entry().item.fm.kind = kind;
      in_item_ = true;
      item_line_ = line_;
      phase_ = HEAD;
      have_dir_ = have_begin_ = have_window_ = false;
      fm_given_.clear();
      dir_given_.clear();
      opt_target_ = nullptr;
      open(FM, kw, fm_slots(entry().item.fm), "name", pos);
    } else if (kw == "directory" || kw == "begin" || kw == "window") {
      need_item(kw);
      bool& seen = kw == "directory" ? have_dir_ : kw == "begin" ? have_begin_ : have_window_;
      if (seen) fail("a second '" + kw + "' in this item");
      if (phase_ != HEAD)
        fail("'" + kw + "' must come before the optional item records and the objects");
      seen = true;
      if (kw == "directory") open(DIR, kw, dir_slots(entry().dir), nullptr, pos);
      else if (kw == "begin") open(BEGIN, kw, all_slots(entry().item.beg), nullptr, pos);
      else open(WINDOW, kw, all_slots(entry().item.wn), nullptr, pos);
    } else if (item_option_keyword(kw, iopt)) {
      need_item(kw);
      if (phase_ == OBJECTS) fail("'" + kw + "' must come before the first object");
      phase_ = OPTIONS;
      auto& opt = entry().item.opts.emplace_back(std::move(iopt));
      open(ITEMOPT, kw, item_option_slots(opt), item_option_positional(opt), pos);
    } else if (object_keyword(kw, okw)) {
      need_item(kw);
      if (okw == ObjKw::REGION && region_open_)
        fail("regions do not nest: close the region with endregion first");
      // Must run before the new object is added: opt_target_ may point into the same vector, whose
      // elements can move when it grows. It is also the first moment when the previous object's
      // options are known to be complete.
      close_field_options();
      phase_ = OBJECTS;
      Object& o = container().emplace_back(default_object(okw));
      object_kw_ = okw;
      open_obj_ = &o;
      if (lib::has_opts(o.obj.obj_kind) && okw != ObjKw::OBJECT) {
        opt_target_ = &o;
        opt_target_line_ = line_;
      }
      open(OBJECT, kw, object_slots(okw, o), object_positional(okw), pos);
      // Set only after the region itself went into the item's own list; from here on container()
      // returns its members.
      if (okw == ObjKw::REGION) {
        region_open_ = true;
        region_line_ = line_;
      }
    } else if (kw == "endregion") {
      need_item(kw);
      if (!region_open_) fail("endregion without a region");
      close_field_options();
      open(ENDREGION, kw, {}, nullptr, pos);
      region_open_ = false;
    } else if (field_option_keyword(kw, fopt)) {
      need_item(kw);
      if (!opt_target_) fail("'" + kw + "' belongs right after a field, button, item or listbox");
      // opt_target_ stays set, so several option blocks can follow one object and are kept in
      // their order. The next object, endregion, fmend or the end of the item clears it.
      auto& opt = opt_target_->opts.emplace_back(std::move(fopt));
      open(FIELDOPT, kw, field_option_slots(opt), field_option_positional(opt), pos);
    } else if (kw == "fmend") {
      need_item(kw);
      if (region_open_) fail_at(region_line_, "region not closed with endregion");
      close_field_options();
      phase_ = END;
      open(FMEND, kw, all_slots(entry().item.end), nullptr, pos);
    } else {
      fail("unknown block '" + kw + "'");
    }
  }

  void set_key(const std::string& key_in, const Token& value) {
    std::string key = key_in;
    // Renamed before the lookup, so type and fld_type in one block count as the same key given
    // twice.
    if (open_ == OBJECT && key == "type") key = "fld_type";
    // link has no slot because it stands for two things, fld_id and the LINKED flag. It is checked
    // here and applied in finish_block.
    if (open_ == OBJECT && key == "link") {
      if (link_set_) fail("key 'link' given twice");
      if (value.kind != Token::NUMBER || value.number < -32768 || value.number > 32767)
        fail("'link' takes a number -32768..32767");
      link_set_ = true;
      link_ = static_cast<std::int16_t>(value.number);
      return;
    }
    for (Slot& s : slots_) {
      if (s.name != key) continue;
      // The set holds slot names, the same names the derive functions ask for. A key counts as
      // given even when its value equals the default, so it is never overwritten by a derived one.
      if (!given_.insert(key).second) fail("key '" + key + "' given twice");
      if (std::string e = assign(s, value); !e.empty()) fail(e);
      return;
    }
    fail("unknown key '" + key + "' in " + keyword_);
  }

  void finish_block() {
    // given_ is cleared when the next block opens, but derive_item needs these two sets at the end
    // of the item.
    if (open_ == FM) fm_given_ = given_;
    if (open_ == DIR) dir_given_ = given_;
    if (open_ == OBJECT) {
      Object& o = *open_obj_;
      // Applied after all the keys, so link=5 puts 5 in fld_id and adds the flag in whatever order
      // the keys came.
      if (link_set_) {
        o.obj.fld_id = link_;
        o.obj.obj_flags |= lib::LtObj::LINKED;
      }
      if (object_kw_ == ObjKw::OBJECT) {
        const std::int16_t k = o.obj.obj_kind;
        // A kind that has its own keyword must be written with it, which is also the keyword the
        // dumper would choose.
        if (keyword_of(o) != ObjKw::OBJECT)
          fail_at(block_line_, "an object of kind " + std::to_string(k) + " is written as '" +
                                   keyword_name(keyword_of(o)) + "'");
      }
      // Waits for the whole block, since cb or the picture may come on a later line. The object is
      // both source and destination.
      derive_object(object_kw_, o, o, &given_);
    }
    open_ = NONE;
  }

  // A list box needs its LT_MTOG among its field records.
  void close_field_options() {
    // The mtog comes in a block of its own after the listbox, so this can be checked only when the
    // options end.
    if (opt_target_ && opt_target_->obj.obj_kind == lib::LtObj::LISTBOX) {
      bool has = false;
      for (const auto& opt : opt_target_->opts)
        has = has || std::holds_alternative<lib::LtMtog>(opt);
      if (!has) fail_at(opt_target_line_, "a listbox needs an mtog");
    }
    opt_target_ = nullptr;
  }

  void finish_item() {
    // Comes before the test for an item because a library, latt or lanames block may be the one
    // still open.
    finish_block();
    if (!in_item_) return;
    if (region_open_) fail_at(region_line_, "region not closed with endregion");
    close_field_options();
    // An empty name written out (`form ""`, as a dump of such a library has it) is meant: the
    // item can never be found, but it is the library's.
    if (entry().item.fm.name.s.empty() && !fm_given_.count("name"))
      fail_at(item_line_, "an item needs a name");
    // All objects are in by now, so the text sizes cover the whole item. Values written in the
    // source are kept through the two sets.
    derive_item(entry(), entry(), &fm_given_, &dir_given_);
    in_item_ = false;
    if (const long n = lib::count_objects(entry().item.objects); n > lib::MAX_OBJECTS)
      fail_at(item_line_, "item '" + entry().item.fm.name.s + "' holds " + std::to_string(n) +
                              " objects, at most " + std::to_string(lib::MAX_OBJECTS) +
                              " fit its object count");
    // Only the first live entry of a name can ever be found: a second one is a mistake, unless
    // its directory block names it on purpose (as a dump of such a library does).
    const lib::LtDir& d = entry().dir;
    // Deleted entries and name lengths outside 0 to 16 take no part in the check. dump_library
    // makes the same test, and the two must stay alike for a dump with repeated names to compile.
    if (!(d.dir_flags & lib::LtDir::DELETED) && d.name_len >= 0 && d.name_len <= 16) {
      const std::string name(reinterpret_cast<const char*>(d.name.data()),
                             static_cast<std::size_t>(d.name_len));
      const std::string here = file_.path + ":" + std::to_string(item_line_);
      // emplace keeps the first item's place when the name is already there, so the message points
      // to that item even in another file.
      auto [it, fresh] = ls_.live_names.emplace(name, here);
      if (!fresh && !dir_given_.count("name"))
        fail_at(item_line_, "item '" + name + "' is already defined at " + it->second);
    }
  }

  const SourceFile& file_;
  lib::Library& lib_;
  LibraryState& ls_;
  int line_ = 0;
  bool seen_library_ = false;

  Open open_ = NONE;
  std::string keyword_;
  Slots slots_;
  Given given_;
  int block_line_ = 0;
  bool link_set_ = false;
  std::int16_t link_ = 0;
  ObjKw object_kw_ = ObjKw::OBJECT;
  Object* open_obj_ = nullptr;

  bool in_item_ = false;
  int item_line_ = 0;
  Phase phase_ = HEAD;
  bool have_dir_ = false, have_begin_ = false, have_window_ = false;
  Given fm_given_, dir_given_;
  bool region_open_ = false;
  int region_line_ = 0;
  Object* opt_target_ = nullptr;
  int opt_target_line_ = 0;
};

}  // namespace

bool compile_sources(const std::vector<SourceFile>& files, lib::Library& lib,
                     std::vector<std::string>& errors) {
  lib = lib::Library{};
  lib.latt = {default_latt(), default_latt()};
  LibraryState ls;
  for (const SourceFile& f : files) {
    const std::size_t entries_before = lib.entries.size();
    FileCompiler fc(f, lib, ls);
    if (std::string e = fc.run(); !e.empty()) {
      // A failed file adds one error and leaves no entries, and the files after it are still
      // compiled. LibraryState is not rolled back, so names from the failed file still count in
      // later ones.
      errors.push_back(e);
      lib.entries.resize(entries_before);
    }
  }
  return errors.empty();
}

}  // namespace formlib
