/*
 * Builds small libraries in memory, encodes them, lets a test alter the encoded bytes, and opens
 * the result with the kit's errors recorded. A test fills a LibBuilder with items, gives them
 * objects made by the functions below, and hands the builder or its bytes to ReaderTest::open. To
 * alter a library it finds a record with record_offset and writes fields with put16 and put32,
 * which store the low byte first just as get16 and get32 read it. The recorder reaches the running
 * fixture through one shared pointer, g_sink, which is set only between SetUp and TearDown.
 */
#include "library_support.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "kit/attributes.hpp"

namespace kit_test {

using namespace kit;

lib::Item& LibBuilder::add(const std::string& name, int kind) {
  lib::Entry e;
  // The length is that of the whole name, while the loop below copies only as many characters as
  // the directory's array holds, and the item's own name is cut at 15.
  e.dir.name_len = static_cast<std::int16_t>(name.size());
  for (std::size_t i = 0; i < name.size() && i < e.dir.name.size(); ++i)
    e.dir.name[i] = static_cast<std::uint8_t>(name[i]);
  e.item.fm.kind = static_cast<std::int16_t>(kind);
  e.item.fm.name.s = name.substr(0, 15);
  L.entries.push_back(std::move(e));
  // The reference is to the entry now inside L.entries, since e was moved from and ends here.
  return L.entries.back().item;
}

LibBuilder::LibBuilder() {
  for (auto& t : L.latt) {
    for (std::size_t i = 0; i < lib::LATT_BYTES; ++i) {
      t.mono_patt[i] = builtin_attr(static_cast<int>(i), true);
      t.color_patt[i] = builtin_attr(static_cast<int>(i), false);
    }
  }
}

std::vector<std::uint8_t> LibBuilder::bytes() const {
  std::vector<std::uint8_t> out;
  // EXPECT rather than ASSERT, because an ASSERT cannot leave a function that returns a value;
  // after a failure the caller still gets whatever was encoded.
  EXPECT_EQ(lib::write_library(L, out), 0);
  return out;
}

lib::Object text_obj(int rb, int cb, const std::string& text, int link) {
  lib::Object o;
  o.obj.obj_kind = lib::LtObj::TEXT;
  o.obj.rb = o.obj.re = static_cast<std::int16_t>(rb);
  o.obj.cb = static_cast<std::int16_t>(cb);
  // The end column is the start plus the length: "Name" at column 5 gives ce 9.
  o.obj.ce = static_cast<std::int16_t>(cb + text.size());
  // Link 0 is a real field number; only a negative one leaves the object unlinked.
  if (link >= 0) {
    o.obj.obj_flags = lib::LtObj::LINKED;
    o.obj.fld_id = static_cast<std::int16_t>(link);
  }
  o.text.text.s = text;
  return o;
}

lib::Object field_obj(const std::string& name, int type, int piclen, int rb, int cb, int link) {
  lib::Object o;
  o.obj.obj_kind = lib::LtObj::FIELD;
  o.obj.rb = o.obj.re = static_cast<std::int16_t>(rb);
  o.obj.cb = static_cast<std::int16_t>(cb);
  if (link >= 0) {
    o.obj.obj_flags = lib::LtObj::LINKED;
    o.obj.fld_id = static_cast<std::int16_t>(link);
  }
  o.fld.fld_type = static_cast<std::int16_t>(type);
  o.fld.piclen = static_cast<std::int16_t>(piclen);
  o.fld.name.s = name;
  // The picture repeats one character piclen times: type 6 with piclen 4 gives "9999", type 1 with
  // piclen 2 gives "XX". A piclen outside 1 to 199 still goes into the record as given, but the
  // picture is then one character.
  o.pic.picture.s = std::string(static_cast<std::size_t>(piclen > 0 && piclen < 200 ? piclen : 1),
                                type == 6 || type == 12 ? '9' : 'X');
  return o;
}

lib::Object button_obj(const std::string& text, int rb, int cb, const std::string& act, int link) {
  lib::Object o = field_obj("", 15, 0, rb, cb, link);
  // Replaces the single "X" that field_obj made for piclen 0; the button's label is kept as its
  // picture.
  o.pic.picture.s = text;
  o.fld.act.s = act;
  return o;
}

lib::Object item_obj(const std::string& text, int rb, int cb, const std::string& act,
                     const std::string& subform, std::int32_t fld_load) {
  lib::Object o = field_obj("", 11, 0, rb, cb);
  o.pic.picture.s = text;
  o.fld.act.s = act;
  o.fld.subform.s = subform;
  o.fld.fld_load = fld_load;
  return o;
}

lib::Object box_obj(int rb, int cb, int re, int ce, int link) {
  lib::Object o;
  o.obj.obj_kind = lib::LtObj::BOX;
  o.obj.rb = static_cast<std::int16_t>(rb);
  o.obj.cb = static_cast<std::int16_t>(cb);
  o.obj.re = static_cast<std::int16_t>(re);
  o.obj.ce = static_cast<std::int16_t>(ce);
  o.obj.border = 1;
  if (link >= 0) {
    o.obj.obj_flags = lib::LtObj::LINKED;
    o.obj.fld_id = static_cast<std::int16_t>(link);
  }
  return o;
}

lib::Object line_obj(int rb, int cb, int re, int ce, bool vertical) {
  lib::Object o = box_obj(rb, cb, re, ce);
  o.obj.obj_kind = lib::LtObj::LINE;
  // This assignment replaces the flags, which loses nothing because box_obj was called without a
  // link.
  if (vertical) o.obj.obj_flags = lib::LtObj::VERTICAL;
  return o;
}

lib::Object region_obj(int rb, int cb, int rows, int cols, int datarowq, int user_bytes,
                       std::vector<lib::Object> members) {
  lib::Object o;
  o.obj.obj_kind = lib::LtObj::REGION;
  o.obj.rb = static_cast<std::int16_t>(rb);
  o.obj.cb = static_cast<std::int16_t>(cb);
  // The last row and column belong to the region: rb 2 with 3 rows gives re 4. The same place is
  // also stored in sr as start and counts, so the two must be changed together.
  o.obj.re = static_cast<std::int16_t>(rb + rows - 1);
  o.obj.ce = static_cast<std::int16_t>(cb + cols - 1);
  o.sr.rb = static_cast<std::int16_t>(rb);
  o.sr.cb = static_cast<std::int16_t>(cb);
  o.sr.row_q = static_cast<std::int16_t>(rows);
  o.sr.col_q = static_cast<std::int16_t>(cols);
  o.sr.datarowq = static_cast<std::int16_t>(datarowq);
  o.sr.user_bytes = static_cast<std::int16_t>(user_bytes);
  o.members = std::move(members);
  return o;
}

namespace {
std::int32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Widening to unsigned before the shifts keeps a top byte of 0x80 or more out of the sign bit of
  // an int. The caller must make sure that four bytes stand at this offset.
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
                                   (std::uint32_t{b[at + 2]} << 16) |
                                   (std::uint32_t{b[at + 3]} << 24));
}
std::int16_t get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

std::size_t record_offset(const std::vector<std::uint8_t>& bytes, const std::string& name,
                          std::int16_t rectype, int nth) {
  lib::SpanSource src(bytes);
  std::uint64_t pos = 0;
  EXPECT_EQ(lib::find_item(src, name, pos), 0) << name;
  std::size_t at = static_cast<std::size_t>(pos);
  // A record starts with a two-byte type and a four-byte length, and that length counts these six
  // bytes too, so adding it leads to the next record.
  while (at + 6 <= bytes.size()) {
    const std::int16_t t = get16(bytes, at);
    // nth goes down only on a matching type: with nth 1 the first match lowers it to 0 and the
    // second is returned. Testing this before the end record lets a caller ask for LT_FMEND
    // itself.
    if (t == rectype && nth-- == 0) return at;
    if (t == lib::LT_FMEND) break;
    at += static_cast<std::size_t>(get32(bytes, at + 2));
  }
  ADD_FAILURE() << "no record " << rectype << " in " << name;
  return 0;
}

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::int16_t v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  // Going through uint16_t makes the shift of a negative value well defined: -2 is stored as FE
  // FF.
  b[at + 1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

void shift_offsets_behind(std::vector<std::uint8_t>& b, std::size_t at, long change) {
  constexpr std::size_t LATT_POS = 6 + 2 + 1 + 1 + 2 + 2;  // framing, magic, two bytes, two int16
  const auto move = [&](std::size_t field) {
    const std::int32_t v = get32(b, field);
    // An offset equal to `at` stays, because the record there has not moved, only what follows it.
    if (v > static_cast<std::int32_t>(at)) put32(b, field, static_cast<std::int32_t>(v + change));
  };
  move(LATT_POS);
  // Directory records stand 40 bytes apart from DIR_POS on, and the first record of another type
  // ends them. The position field follows the six bytes of framing.
  for (std::size_t d = lib::DIR_POS; d + 40 <= b.size() && get16(b, d) == lib::LT_DIR; d += 40)
    move(d + 6);
}

TempFile::TempFile(const std::vector<std::uint8_t>& bytes) {
  // A writable array, since mkstemp puts the real name in place of the X's. It also creates and
  // opens the file, but write opens it again by path.
  char name[] = "/tmp/reader_test_XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  close(fd);
  path = name;
  write(bytes);
}

TempFile::~TempFile() { std::remove(path.c_str()); }

void TempFile::write(const std::vector<std::uint8_t>& bytes) const {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  ASSERT_EQ(std::fclose(f), 0);
}

namespace {
std::vector<std::pair<int, std::string>>* g_sink = nullptr;
void record_error(const char* name) {
  // The hook is given a name but no number, so the number is read from _kit_err while the error is
  // being raised.
  if (g_sink) g_sink->emplace_back(_kit_err, name ? name : "");
}
}  // namespace

void ReaderTest::SetUp() {
  kit_clear_error();
  saved_hook_ = _errfp;
  g_sink = &errors;
  _errfp = &record_error;
}

void ReaderTest::TearDown() {
  // The libraries are closed while the recorder is still in place. A test that closes one itself
  // must take it out of `opened`, or it is closed twice.
  for (DLibrary* l : opened) dl_close(l);
  _errfp = saved_hook_;
  g_sink = nullptr;
  kit_clear_error();
}

DLibrary* ReaderTest::open(const LibBuilder& b, const char* name) { return open(b.bytes(), name); }

DLibrary* ReaderTest::open(const std::vector<std::uint8_t>& bytes, const char* name) {
  DLibrary* l = dl_open_memory(bytes.data(), bytes.size(), name);
  // A failed open is not listed, so a test may expect null and TearDown has nothing to close for
  // it.
  if (l) opened.push_back(l);
  return l;
}

}  // namespace kit_test
