/*
 * Checks where bind_record places the fields of a form inside a caller's record. Each test builds
 * a form from bare fields, binds it to a local byte array and reads back the offset and size left
 * in the fields. The numbers follow one running offset: a text takes its length plus one byte,
 * integers start on an even offset, and items that store nothing take no room. The last two tests
 * cover refusals, a record that is too small and a form of the wrong kind, which are reported
 * through the kit's last error.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "kit/form.hpp"
#include "kit/kit.hpp"

namespace kit {
namespace {

// Sets only what the offset rule depends on. The form takes ownership in add_field, and the raw
// pointer that returns is what the tests look at after binding.
std::unique_ptr<Field> data_field(int type, int length, std::uint32_t flags = 0) {
  auto f = std::make_unique<Field>();
  f->type = type;
  f->length = length;
  f->flags = flags;
  return f;
}

struct Layout {
  const char* name;
  std::vector<std::pair<int, int>> fields;  // type, length; type -1: a region (see below)
  // One entry for each item of fields, in the same order. The entry of an item without data is a
  // placeholder that is not compared, such as the middle 0 of button_takes_no_room.
  std::vector<std::size_t> offsets;
};

class BindingOffsets : public ::testing::TestWithParam<Layout> {};

// In text4_int16 the text fills bytes 0 to 4, and the integer moves from 5 to 6. In
// bool_then_int32 the integer stands at 2 and the next field at 6: four bytes wide, yet aligned to
// two and not to four.
TEST_P(BindingOffsets, FieldsFollowTheRunningOffsetRule) {
  const Layout& c = GetParam();
  Form fm;
  std::vector<Field*> fields;
  for (auto [type, len] : c.fields) fields.push_back(fm.add_field(data_field(type, len)));
  unsigned char rec[64] = {};
  ASSERT_TRUE(bind_record(&fm, rec, sizeof rec));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A button has no place in the record, so only its zero size is checked.
    if (!fields[i]->is_data()) {
      EXPECT_EQ(fields[i]->size, 0u) << c.name << " item " << i;
      continue;
    }
    EXPECT_EQ(fields[i]->offset, c.offsets[i]) << c.name << " item " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BindingOffsets,
    ::testing::Values(
        Layout{"text4_toggle_int16", {{FT_TEXT, 4}, {FT_CHAR, 1}, {FT_INT16, 5}}, {0, 5, 6}},
        Layout{"text4_int16", {{FT_TEXT, 4}, {FT_INT16, 5}}, {0, 6}},
        Layout{"button_takes_no_room", {{FT_TEXT, 3}, {FT_BUTTON, 2}, {FT_TEXT, 2}}, {0, 0, 4}},
        Layout{"bool_then_int32", {{FT_BOOL, 1}, {FT_INT32, 9}, {FT_CHAR, 1}}, {0, 2, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text ends at byte 4. Had the skipped integer counted, it would have moved to 6 and pushed
// the last field to 8; instead that field follows at 5.
TEST(Binding, NoStoreFieldTakesNoRoomAndNoAlignment) {
  Form fm;
  fm.add_field(data_field(FT_TEXT, 4));
  Field* skipped = fm.add_field(data_field(FT_INT16, 4, FLD_NOSTORE));
  Field* after = fm.add_field(data_field(FT_CHAR, 1));
  unsigned char rec[8];
  ASSERT_TRUE(bind_record(&fm, rec, sizeof rec));
  EXPECT_EQ(skipped->size, 0u);
  EXPECT_EQ(after->offset, 5u);
}

// A row is the text's 69 + 1 bytes plus one user byte, 71, rounded up to an even 72. Three rows
// make 216, so the tail stands at 2 + 216 = 218 and the record needs 219 of its 220 bytes.
TEST(Binding, RegionOfThreeCommentRowsTakes216BytesOnEvenOffset) {
  Form fm;
  fm.add_field(data_field(FT_CHAR, 1));  // offset 0, one byte: the region must move to 2
  auto r = std::make_unique<Region>();
  r->data_rows = 3;
  r->user_bytes = 1;
  r->add_field(data_field(FT_TEXT, 69));
  Region* reg = fm.add_region(std::move(r));
  Field* tail = fm.add_field(data_field(FT_CHAR, 1));
  unsigned char rec[220];
  ASSERT_TRUE(bind_record(&fm, rec, sizeof rec));
  EXPECT_EQ(reg->offset, 2u);
  EXPECT_EQ(reg->row_size, 72u);
  EXPECT_EQ(tail->offset, 2u + 216u);
}

// The record has just the three bytes of the last text, so binding would fail if the region's rows
// were counted.
TEST(Binding, RegionKeepingItsOwnDataTakesNoRoom) {
  Form fm;
  auto r = std::make_unique<Region>();
  r->data_rows = 3;
  r->load = SR_OWNDATA;
  r->add_field(data_field(FT_TEXT, 9));
  fm.add_region(std::move(r));
  Field* after = fm.add_field(data_field(FT_TEXT, 2));
  unsigned char rec[3];
  ASSERT_TRUE(bind_record(&fm, rec, sizeof rec));
  EXPECT_EQ(after->offset, 0u);
}

// Binding is all or nothing: the first text would fit into the seven bytes, but its size stays 0
// and the form gets no data pointer.
TEST(Binding, RecordTooSmallIsRefusedAndNothingIsBound) {
  Form fm;
  Field* a = fm.add_field(data_field(FT_TEXT, 4));
  fm.add_field(data_field(FT_INT16, 4));  // needs bytes 6..7
  unsigned char rec[7];
  // The last error outlasts a call, so it is cleared before, to be sure the code comes from this
  // call, and after, to leave nothing for the next test.
  kit_clear_error();
  EXPECT_FALSE(bind_record(&fm, rec, sizeof rec));
  EXPECT_EQ(kit_last_error(), KE_CORRUPT);
  EXPECT_EQ(a->size, 0u);
  EXPECT_EQ(fm.data, nullptr);
  kit_clear_error();
}

// The room is no issue here, since the form has no fields; the kind alone causes the refusal.
TEST(Binding, OnlyADataFormCanBeBound) {
  Form menu(FM_MENU);
  unsigned char rec[4];
  kit_clear_error();
  EXPECT_FALSE(bind_record(&menu, rec, sizeof rec));
  EXPECT_EQ(kit_last_error(), KE_WRONGKIND);
  kit_clear_error();
}

}  // namespace
}  // namespace kit
