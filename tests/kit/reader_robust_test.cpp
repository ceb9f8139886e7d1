// The reader never trusts the file: truncations, counts and lengths that do not fit.
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "library_support.hpp"

namespace kit_test {
namespace {

using namespace kit;

// A form with something of every kind of object, and a menu.
LibBuilder sample() {
  LibBuilder b;
  lib::Item& f = b.add("f");
  auto fld = field_obj("name", 2, 4, 1, 10, 1);
  lib::LtClist cl;
  cl.kwd.s = "K";
  fld.opts = {cl, lib::LtFldrange{}};
  f.opts = {lib::LtFmmsgwn{}, lib::LtFmnotes{}};
  f.objects = {text_obj(1, 0, "Name", 1),
               fld,
               line_obj(2, 0, 2, 9, false),
               box_obj(3, 0, 5, 9),
               region_obj(6, 0, 2, 20, 2, 1, {field_obj("l", 2, 10)}),
               button_obj("OK", 9, 0)};
  b.add("m", 2).objects = {item_obj("Go", 0, 0, "FORMCALL", "f", 2)};
  return b;
}

const DFMINFO* table() {
  static unsigned char rec[64];
  static const DFMINFO t[] = {{"f", rec, sizeof rec, nullptr, nullptr},
                              {nullptr, nullptr, 0, nullptr, nullptr}};
  return t;
}

// A notes record is passed over whatever its length: one longer than any notes record can be
// and one of its bare framing. Its bytes are grown or cut in place, the offsets behind it
// moved along.
TEST_F(ReaderTest, NotesOfAnyLengthArePassedOver) {
  for (long change : {+700L, -3L}) {
    auto bytes = sample().bytes();
    const std::size_t at = record_offset(bytes, "f", lib::LT_FMNOTES);
    const std::size_t reclen = 9;  // an empty text(301)
    ASSERT_EQ(bytes[at + 2], reclen);
    if (change > 0)
      bytes.insert(bytes.begin() + static_cast<long>(at + reclen), static_cast<std::size_t>(change),
                   0xEE);
    else
      bytes.erase(bytes.begin() + static_cast<long>(at + reclen) + change,
                  bytes.begin() + static_cast<long>(at + reclen));
    put32(bytes, at + 2, static_cast<std::int32_t>(reclen + change));
    shift_offsets_behind(bytes, at, change);
    errors.clear();
    DLibrary* l = open(bytes);
    ASSERT_NE(l, nullptr) << change;
    Form* f = dl_fmget("f", nullptr, 0, nullptr, nullptr, l);
    EXPECT_NE(f, nullptr) << change << ": " << last_error();
    EXPECT_TRUE(errors.empty()) << change;
    fm_free(f);
  }
}

TEST_F(ReaderTest, SampleLoads) {
  DLibrary* l = open(sample());
  ASSERT_NE(l, nullptr);
  Form* m = dl_mnget("m", 1, nullptr, table(), l);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(errors.empty());
  fm_free(m);
}

// Cut anywhere, the library either fails to open or its items fail to load, each with an
// error: 71 where the cut falls inside a record.
TEST_F(ReaderTest, TruncatedAnywhere) {
  const auto full = sample().bytes();
  for (std::size_t n = 0; n < full.size(); ++n) {
    std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
    errors.clear();
    DLibrary* l = dl_open_memory(cut.data(), cut.size(), "cut");
    if (l) {
      Form* m = dl_mnget("m", 1, nullptr, table(), l);
      Form* f = dl_fmget("f", nullptr, 0, nullptr, nullptr, l);
      EXPECT_EQ(m, nullptr) << n;
      EXPECT_EQ(f, nullptr) << n;
      fm_free(m);
      fm_free(f);
      dl_close(l);
    }
    ASSERT_FALSE(errors.empty()) << n;
    for (auto& e : errors)
      EXPECT_TRUE(e.first == KE_EOF || e.first == KE_NOTLIB) << n << ": " << e.first;
  }
}

struct SpoilCase {
  const char* name;
  std::int16_t rectype;  // the record of item "f" that is spoiled
  int nth;
  std::size_t at;  // offset in the record
  int width;       // 2 or 4
  std::int32_t value;
  int error;
};

class Spoiled : public ReaderTest, public ::testing::WithParamInterface<SpoilCase> {};

TEST_P(Spoiled, RefusedWithTheKitError) {
  const SpoilCase& c = GetParam();
  auto bytes = sample().bytes();
  const std::size_t at = record_offset(bytes, "f", c.rectype, c.nth) + c.at;
  if (c.width == 2) put16(bytes, at, static_cast<std::int16_t>(c.value));
  else put32(bytes, at, c.value);
  DLibrary* l = open(bytes);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(dl_fmget("f", nullptr, 0, nullptr, nullptr, l), nullptr);
  EXPECT_EQ(last_error(), c.error);
  EXPECT_EQ(errors.back().second, "f");
}

// Offsets in a record: rectype 0, reclen 2, the body from 6. LT_FM: objq at 8. LT_OBJ:
// memberq at 16. LT_TEXT: the text's count at 6.
INSTANTIATE_TEST_SUITE_P(
    Reader, Spoiled,
    ::testing::Values(
        SpoilCase{"object_count_past_the_item", lib::LT_FM, 0, 8, 2, 9, KE_WRONGREC},
        SpoilCase{"object_count_short_of_the_objects", lib::LT_FM, 0, 8, 2, 2, KE_WRONGREC},
        SpoilCase{"object_count_negative", lib::LT_FM, 0, 8, 2, -1, KE_CORRUPT},
        // A count the bytes left cannot hold is refused before anything is read for it.
        SpoilCase{"object_count_huge", lib::LT_FM, 0, 8, 2, 32767, KE_EOF},
        SpoilCase{"object_count_past_the_file", lib::LT_FM, 0, 8, 2, 200, KE_EOF},
        SpoilCase{"members_past_the_item", lib::LT_OBJ, 4, 16, 2, 30, KE_CORRUPT},
        SpoilCase{"members_negative", lib::LT_OBJ, 4, 16, 2, -2, KE_CORRUPT},
        SpoilCase{"reclen_below_the_type", lib::LT_OBJ, 0, 2, 4, 20, KE_CORRUPT},
        SpoilCase{"reclen_above_the_type", lib::LT_OBJ, 0, 2, 4, 29, KE_CORRUPT},
        SpoilCase{"reclen_negative", lib::LT_FLD, 0, 2, 4, -100, KE_CORRUPT},
        SpoilCase{"reclen_huge", lib::LT_FM, 0, 2, 4, 0x7FFFFFFF, KE_CORRUPT},
        // Notes are passed over by any length that stays inside the file, never by less than
        // their framing.
        SpoilCase{"notes_reclen_past_the_file", lib::LT_FMNOTES, 0, 2, 4, 0x7FFFFFFF, KE_EOF},
        SpoilCase{"notes_reclen_below_the_framing", lib::LT_FMNOTES, 0, 2, 4, 5, KE_CORRUPT},
        SpoilCase{"text_count_past_the_record", lib::LT_TEXT, 0, 6, 2, 200, KE_CORRUPT},
        SpoilCase{"text_count_zero", lib::LT_TEXT, 0, 6, 2, 0, KE_CORRUPT},
        SpoilCase{"field_record_missing", lib::LT_FLD, 0, 0, 2, lib::LT_TEXT, KE_WRONGREC},
        SpoilCase{"region_record_missing", lib::LT_SR, 0, 0, 2, lib::LT_FLD, KE_WRONGREC}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test
