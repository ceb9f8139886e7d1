// The form-library codec: every record type, the framing checks, the directory rules and
// the parsed model of a whole library.
#include <gtest/gtest.h>

#include "kit/library_format.hpp"
#include "kit_testing/temp_file.hpp"
#include "library_samples.hpp"

namespace {

using namespace libtest;

// Encodes one record on its own, so offsets in the result count from the start of its frame.
template <class R>
std::vector<std::uint8_t> bytes_of(const R& rec) {
  std::vector<std::uint8_t> out;
  lib::Writer w(out);
  lib::write_record(w, rec);
  EXPECT_EQ(w.error(), 0);
  return out;
}

// Returns the reader's error code. On success it also checks that the reader stopped exactly at
// the end of the bytes, so a record that parses but leaves a rest fails here.
template <class R>
int read_back(const std::vector<std::uint8_t>& b, R& rec) {
  lib::SpanSource src({b.data(), b.size()});
  lib::RecordStream rs(src, 0);
  const int e = rs.read(rec);
  if (e == 0) {
    EXPECT_EQ(rs.pos(), b.size());
  }
  return e;
}

template <class R>
void check_record_type() {
  SCOPED_TRACE(lib::record_name(R::type));
  const lib::SizeRange size = lib::record_size_range(R::type);
  // Defaults give empty texts: the smallest record; texts at their maximum: the largest.
  R empty;
  // The requires test picks out the text elements by their member s; numbers and raw arrays keep
  // their defaults, since their size does not depend on their value.
  R::visit(empty, [](const char*, auto& v, lib::Show = lib::Show::Dec) {
    if constexpr (requires { v.s; }) v.s.clear();
  });
  EXPECT_EQ(bytes_of(empty).size(), size.min);
  Filler full{1, true};
  const R big = full.make<R>();
  const auto b = bytes_of(big);
  EXPECT_EQ(b.size(), size.max);
  // Framing: the type, then the length of the whole record, little-endian.
  EXPECT_EQ(static_cast<std::int16_t>(b[0] | (b[1] << 8)), R::type);
  // The length counts the 6 bytes of framing as well as the body.
  EXPECT_EQ(static_cast<std::size_t>(b[2] | (b[3] << 8) | (b[4] << 16) | (b[5] << 24)), b.size());
  R back;
  ASSERT_EQ(read_back(b, back), 0);
  EXPECT_TRUE(back == big);
  Filler some;
  const R mixed = some.make<R>();
  // back still holds the largest record, so an element that the reader fails to overwrite shows up
  // as a difference from mixed.
  ASSERT_EQ(read_back(bytes_of(mixed), back), 0);
  EXPECT_TRUE(back == mixed);
}

TEST(LibraryRecords, EveryTypeHasItsSizesAndRoundTrips) {
  // The tuple's values serve only to carry their types; the fold runs the check once for each type
  // in AllRecords, so a new record type is covered once it is added there.
  std::apply([](auto... r) { (check_record_type<decltype(r)>(), ...); }, AllRecords{});
}

TEST(LibraryRecords, ElementsAreLittleEndianWithCountedTexts) {
  lib::LtExp exp;
  exp.exporg = -2;  // 0xFFFE
  exp.up_effect = 1;
  exp.dn_effect = 2;
  // 0xEA 0xFF is the type, -22, low byte first. The length 10 is 6 bytes of framing and 4 of body:
  // two for -2 and one for each effect.
  EXPECT_EQ(bytes_of(exp), (std::vector<std::uint8_t>{0xEA, 0xFF, 10, 0, 0, 0, 0xFE, 0xFF, 1, 2}));
  lib::LtFldrange r;
  r.low.s = "ab";
  // A text's count includes its NUL: "ab" is 3, 0, 'a', 'b', 0 and the empty second text is 1, 0,
  // 0. That makes 8 bytes of body and a length of 14.
  EXPECT_EQ(bytes_of(r),
            (std::vector<std::uint8_t>{0xF1, 0xFF, 14, 0, 0, 0, 3, 0, 'a', 'b', 0, 1, 0, 0}));
}

// One damaged body without its framing, which the test puts in front.
struct BadBody {
  const char* what;
  std::vector<std::uint8_t> body;  // of an LT_FLDRANGE
  int error;
};

TEST(LibraryRecords, ABodyThatContradictsItsTableIsRefused) {
  // The smallest valid body is 1, 0, 0, 1, 0, 0, two empty texts, and several cases are small
  // changes to it: a 7 added behind it, or its last byte missing. A count of 0 is refused because
  // the NUL alone makes 1.
  const BadBody cases[] = {
      {"text count above its maximum", {83, 0}, 12},
      {"text count 0", {0, 0, 1, 0, 0}, 12},
      {"text count past the record", {9, 0, 'a', 0, 1, 0, 0}, 12},
      {"text without its NUL", {2, 0, 'a', 'b', 1, 0, 0}, 12},
      {"NUL inside a text", {3, 0, 'a', 0, 0, 1, 0, 0}, 12},
      {"bytes left behind the elements", {1, 0, 0, 1, 0, 0, 7}, 12},
      {"elements running past the record", {1, 0, 0, 1, 0}, 12},
      {"negative count", {0xFF, 0xFF, 0, 1, 0, 0}, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> b = {0xF1, 0xFF, 0, 0, 0, 0};
    b.insert(b.end(), c.body.begin(), c.body.end());
    // The length is set to the real size, 11 for a body of 5 bytes, so the framing is right and
    // the error can come only from the body.
    put32(b, 2, static_cast<long>(b.size()));
    lib::LtFldrange r;
    EXPECT_EQ(read_back(b, r), c.error);
  }
}

TEST(LibraryRecords, FramingThatDoesNotFitIsRefused) {
  lib::LtFmwn wn;
  const auto good = bytes_of(wn);
  struct Case {
    const char* what;
    long reclen;
    std::size_t keep;  // bytes of the record left in the data
    int error;
  };
  // A whole record has 26 bytes. An impossible length gives 12 even though the bytes are there; a
  // valid length with too few bytes behind it gives 71.
  const Case cases[] = {
      {"reclen below the framing", 5, 26, 12},     {"reclen above the type's size", 27, 26, 12},
      {"reclen huge", 0x7FFFFFFF, 26, 12},         {"reclen negative", -6, 26, 12},
      {"data ends inside the record", 26, 20, 71}, {"data ends inside the framing", 26, 4, 71},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = good;
    // The length is written before the cut: with keep at 4, bytes 4 and 5 would no longer exist
    // afterwards.
    put32(b, 2, c.reclen);
    b.resize(c.keep);
    lib::LtFmwn back;
    EXPECT_EQ(read_back(b, back), c.error);
  }
  lib::LtFm fm;
  EXPECT_EQ(read_back(good, fm), 74);  // another type where an LT_FM must stand
}

// ---- whole libraries ----

std::vector<std::uint8_t> library_bytes(const lib::Library& l) {
  std::vector<std::uint8_t> out;
  EXPECT_EQ(lib::write_library(l, out), 0);
  return out;
}

lib::Library two_forms() {
  lib::Library l;
  l.entries = {sample_form("b_file"), sample_form("nwprjfrm")};
  return l;
}

// Returns the search's error code and passes the item's position out through pos. The tests below
// expect 0 for a hit, 77 for a name not in the directory, 70 for an empty name and 71 when the
// data ends during the search.
int find(const std::vector<std::uint8_t>& b, const std::string& name, std::uint64_t& pos) {
  lib::SpanSource src({b.data(), b.size()});
  return lib::find_item(src, name, pos);
}

TEST(LibraryFile, LayoutHeaderFirstThenDirectoryItemsAndAttributes) {
  const auto b = library_bytes(two_forms());
  // The magic follows the 6 bytes of framing, low byte first: 0x56, 0x47 is 0x4756.
  EXPECT_EQ(b[6], 0x56);
  EXPECT_EQ(b[7], 0x47);
  const auto dirs = record_offsets(b, lib::LT_DIR);
  // The directory starts at 70, behind the header, and its second entry follows 40 bytes later.
  ASSERT_EQ(dirs, (std::vector<std::size_t>{70, 110}));
  const auto begs = record_offsets(b, lib::LT_FMBEG);
  ASSERT_EQ(begs.size(), 2u);
  std::uint64_t pos = 0;
  ASSERT_EQ(find(b, "nwprjfrm", pos), 0);
  EXPECT_EQ(pos, begs[1]);
  const auto latt = record_offsets(b, lib::LT_LATT);
  ASSERT_EQ(latt.size(), 2u);
  // The header keeps the position of the first LT_LATT record in the four bytes from offset 14.
  EXPECT_EQ(b[14] | (b[15] << 8) | (b[16] << 16) | (b[17] << 24), static_cast<int>(latt[0]));
  EXPECT_EQ(record_offsets(b, lib::LT_LANAMES), (std::vector<std::size_t>{latt[1] + 210}));
}

TEST(LibraryFile, ParsedModelWritesTheSameBytes) {
  // One filler serves the whole library; its counter runs on from record to record, so swapped
  // records would not compare equal.
  Filler f;
  lib::Library l;
  l.hdr = f.make<lib::LtHdr>();
  // Set after filling, because a header with another magic is refused with 13.
  l.hdr.magic = lib::LIB_MAGIC;
  l.entries = {every_record(f), sample_form("x")};
  l.latt = {f.make<lib::LtLatt>(), f.make<lib::LtLatt>()};
  l.lanames = f.make<lib::LtLanames>();
  const auto b = library_bytes(l);
  lib::SpanSource src({b.data(), b.size()});
  lib::Library back;
  ASSERT_EQ(lib::read_library(src, back), 0);
  EXPECT_EQ(library_bytes(back), b);
  ASSERT_EQ(back.entries.size(), 2u);
  // In l this element held a filler value, so the 13 shows that the writer counts the objects
  // itself.
  EXPECT_EQ(back.entries[0].item.fm.objq, 13);  // 11 objects, 2 region members
  EXPECT_EQ(back.entries[0].item.objects[8].obj.memberq, 2);
  EXPECT_TRUE(back.entries[0].item.objects[8].members[0].fld ==
              l.entries[0].item.objects[8].members[0].fld);
  EXPECT_TRUE(back.entries[0].item.opts == l.entries[0].item.opts);
  EXPECT_TRUE(back.lanames == l.lanames);
}

TEST(LibraryFile, EveryTruncationIsAnUnexpectedEnd) {
  Filler f;
  lib::Library l;
  l.entries = {every_record(f)};
  const auto b = library_bytes(l);
  // Even the empty input and cuts that fall between two records count as an unexpected end, not as
  // a shorter library.
  for (std::size_t n = 0; n < b.size(); ++n) {
    lib::SpanSource src({b.data(), n});
    lib::Library back;
    ASSERT_EQ(lib::read_library(src, back), 71) << "cut at " << n;
  }
}

TEST(LibraryFile, HeaderMustBeFirstWithItsMagic) {
  auto b = library_bytes(two_forms());
  lib::LtHdr hdr;
  {
    auto bad = b;
    // One more than the real magic, while the record's framing stays valid.
    put16(bad, 6, 0x4757);
    lib::SpanSource src({bad.data(), bad.size()});
    EXPECT_EQ(lib::read_header(src, hdr), 13);
  }
  {
    auto bad = b;
    // Only the type changes, so the first record is no longer a header although its magic is still
    // in place.
    put16(bad, 0, lib::LT_DIR);
    lib::SpanSource src({bad.data(), bad.size()});
    EXPECT_EQ(lib::read_header(src, hdr), 13);
  }
}

TEST(LibraryDirectory, NamesMatchCaseSensitivelyOverTheirWholeLength) {
  lib::Library l;
  l.entries = {sample_form("b_file"), sample_form("ABCDEFGHIJKLMNOP")};
  const auto b = library_bytes(l);
  std::uint64_t pos = 0;
  EXPECT_EQ(find(b, "b_file", pos), 0);
  EXPECT_EQ(find(b, "B_FILE", pos), 77);
  // A shorter name that the entry begins with and a longer one that begins with the entry both
  // miss.
  EXPECT_EQ(find(b, "b_fil", pos), 77);
  EXPECT_EQ(find(b, "b_file_", pos), 77);
  EXPECT_EQ(find(b, "ABCDEFGHIJKLMNOP", pos), 0);  // 16 characters, no NUL in the entry
  EXPECT_EQ(find(b, "", pos), 70);
}

TEST(LibraryDirectory, DeletedEntryIsPassedOverForTheLiveOne) {
  lib::Library l;
  l.entries = {sample_form("b_file"), sample_form("b_file")};
  // The deleted entry stands first, so a search that ignored the flag would stop at the wrong
  // item.
  l.entries[0].dir.dir_flags = lib::LtDir::DELETED;
  l.entries[0].item.fm.title.s = "old";
  l.entries[1].dir.dir_flags = lib::LtDir::LOCKED;  // locked entries are still found
  const auto b = library_bytes(l);
  std::uint64_t pos = 0;
  ASSERT_EQ(find(b, "b_file", pos), 0);
  EXPECT_EQ(pos, record_offsets(b, lib::LT_FMBEG)[1]);
  // Both entries stay in the parsed model.
  lib::SpanSource src({b.data(), b.size()});
  lib::Library back;
  ASSERT_EQ(lib::read_library(src, back), 0);
  EXPECT_EQ(back.entries[0].dir.dir_flags, lib::LtDir::DELETED);
  EXPECT_EQ(back.entries[0].item.fm.title.s, "old");
}

TEST(LibraryDirectory, EndsAtTheFirstRecordOfAnotherType) {
  // An LT_DIR record that stands behind the first item is never seen.
  lib::Library l;
  l.entries = {sample_form("one")};
  auto b = library_bytes(l);
  lib::LtDir late;
  late.name_len = 4;
  std::copy_n("late", 4, late.name.begin());
  // The entry points at a real item, so it would be found if the search ever reached it.
  late.item_pos = static_cast<std::int32_t>(record_offsets(b, lib::LT_FMBEG)[0]);
  const auto extra = bytes_of(late);
  const std::size_t latt = record_offsets(b, lib::LT_LATT)[0];
  // Inserting in front of LT_LATT moves nothing before it, so the item position stored for "one"
  // stays right.
  b.insert(b.begin() + static_cast<long>(latt), extra.begin(), extra.end());
  std::uint64_t pos = 0;
  EXPECT_EQ(find(b, "late", pos), 77);
  EXPECT_EQ(find(b, "one", pos), 0);
  // A directory that runs to the end of the file is an unexpected end.
  std::vector<std::uint8_t> only_dir(b.begin(), b.begin() + 110);
  // The 110 bytes are the header and the single entry "one". That entry does not match, so the
  // search reads on and meets the end of the data instead of another record type.
  EXPECT_EQ(find(only_dir, "none", pos), 71);
}

// Goes straight to the first LT_FMBEG without the directory, so a result depends on the item's own
// records.
int read_first_item(const std::vector<std::uint8_t>& b) {
  lib::SpanSource src({b.data(), b.size()});
  lib::Item item;
  return lib::read_item(src, record_offsets(b, lib::LT_FMBEG)[0], item);
}

TEST(LibraryItem, CountsThatRunPastTheItemAreRefused) {
  lib::Library l;
  lib::Entry e = sample_form("f");
  lib::Object region = object_of(lib::LtObj::REGION);
  region.members = {object_of(lib::LtObj::LINE), object_of(lib::LtObj::LINE)};
  e.item.objects.push_back(region);
  l.entries = {e};
  const auto b = library_bytes(l);
  // The undamaged item parses, so the errors below come from the changed values.
  ASSERT_EQ(read_first_item(b), 0);
  const std::size_t fm = record_offsets(b, lib::LT_FM)[0];
  // Index 3 is the region, because sample_form puts three objects in front of it.
  const std::size_t reg = record_offsets(b, lib::LT_OBJ)[3];
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    int error;
  };
  // objq counts members too: 3 objects, the region and its 2 members make 6, so 7 is one too many.
  // A memberq of 3 asks for more than the 2 objects left. In the last case 28 and 45 bytes skip
  // the region's own records and 6 the framing of its first member.
  const Case cases[] = {
      {"objq negative", fm + 8, -1, 12},
      {"objq above the objects", fm + 8, 7, 74},  // LT_FMEND where an LT_OBJ must stand
      {"objq below the objects", fm + 8, 2, 74},  // an LT_OBJ where LT_FMEND must stand
      {"memberq past objq", reg + 16, 3, 12},
      {"memberq negative", reg + 16, -2, 12},
      {"region inside a region", reg + 28 + 45 + 6, lib::LtObj::REGION,
       12},  // first member's obj_kind
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bad = b;
    put16(bad, c.at, c.value);
    EXPECT_EQ(read_first_item(bad), c.error);
  }
}

TEST(LibraryItem, OptionalRecordsInAnyOrderAndAListBoxNeedsItsMtog) {
  lib::Library l;
  lib::Entry e = sample_form("f");
  // The notes record stands here twice; the comparison at the end expects both back, in this
  // order.
  e.item.opts = {lib::LtFmdoc{}, lib::LtFmnotes{}, lib::LtFmmsgwn{}, lib::LtFmnotes{}};
  lib::Object lb = object_of(lib::LtObj::LISTBOX);
  lb.opts = {lib::LtFldnotes{}};
  e.item.objects.push_back(lb);
  l.entries = {e};
  std::vector<std::uint8_t> out;
  // The writer accepts a list box without its LT_MTOG; it is the reader that refuses the item.
  ASSERT_EQ(lib::write_library(l, out), 0);
  EXPECT_EQ(read_first_item(out), 74);
  l.entries[0].item.objects.back().opts.push_back(lib::LtMtog{});
  out = library_bytes(l);
  lib::SpanSource src({out.data(), out.size()});
  lib::Library back;
  ASSERT_EQ(lib::read_library(src, back), 0);
  EXPECT_TRUE(back.entries[0].item.opts == e.item.opts);
}

TEST(LibraryWriter, RefusesATextLongerThanItsMaximum) {
  lib::Library l;
  l.entries = {sample_form("f")};
  l.entries[0].item.fm.name.s = std::string(16, 'n');  // text(16) holds 15 characters
  std::vector<std::uint8_t> out;
  EXPECT_EQ(lib::write_library(l, out), 80);
}

}  // namespace

namespace {

TEST(LibrarySources, AFileReadsLikeTheSameBytesInMemory) {
  lib::Library l;
  l.entries = {libtest::sample_form("b_file")};
  std::vector<std::uint8_t> b;
  ASSERT_EQ(lib::write_library(l, b), 0);
  // The lengths are the whole library, one byte short of it, a cut inside the first directory
  // entry (bytes 70 to 109) and a cut inside the header's framing.
  for (const std::size_t keep : {b.size(), b.size() - 1, std::size_t{100}, std::size_t{3}}) {
    SCOPED_TRACE(keep);
    const kit_testing::TempFile kept(
        std::string_view(reinterpret_cast<const char*>(b.data()), keep));
    ASSERT_NE(kept.get(), nullptr);
    lib::FileSource file(kept.get());
    lib::SpanSource span({b.data(), keep});
    lib::Library from_file, from_span;
    const int e = lib::read_library(file, from_file);
    EXPECT_EQ(e, lib::read_library(span, from_span));
    EXPECT_EQ(e, keep == b.size() ? 0 : 71);
    // Holds after a failed read too: both sources must leave the same partly filled model.
    EXPECT_TRUE(from_file == from_span);
  }
}

}  // namespace
