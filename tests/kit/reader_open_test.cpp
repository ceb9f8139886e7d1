// Opening and closing a library: the header, its errors, the shared attribute tables.
#include <cstring>

#include "kit/attributes.hpp"
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "kit/window.hpp"
#include "library_support.hpp"

namespace kit_test {
namespace {

using namespace kit;

std::vector<std::uint8_t> small_library() {
  LibBuilder b;
  b.add("one");
  return b.bytes();
}

struct OpenCase {
  const char* name;
  void (*spoil)(std::vector<std::uint8_t>&);
  int error;
};

class OpenErrors : public ReaderTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenErrors, RefusedWithTheKitError) {
  auto bytes = small_library();
  GetParam().spoil(bytes);
  TempFile file(bytes);
  EXPECT_EQ(dl_open(file.path.c_str()), nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().first, GetParam().error);
  EXPECT_EQ(errors.back().second, file.path);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, OpenErrors,
    ::testing::Values(
        OpenCase{"magic_4757", [](auto& b) { put16(b, 6, 0x4757); }, KE_NOTLIB},
        OpenCase{"first_record_not_a_header", [](auto& b) { put16(b, 0, lib::LT_DIR); }, KE_NOTLIB},
        OpenCase{"header_of_wrong_length", [](auto& b) { put32(b, 2, 60); }, KE_NOTLIB},
        OpenCase{"empty_file", [](auto& b) { b.clear(); }, KE_EOF},
        OpenCase{"ends_inside_the_header", [](auto& b) { b.resize(40); }, KE_EOF},
        OpenCase{"ends_inside_the_attribute_names", [](auto& b) { b.resize(b.size() - 1); },
                 KE_EOF},
        OpenCase{"latt_pos_past_the_end", [](auto& b) { put32(b, 14, 1 << 20); }, KE_EOF},
        OpenCase{"latt_pos_negative", [](auto& b) { put32(b, 14, -5); }, KE_EOF},
        OpenCase{"latt_pos_not_at_a_table", [](auto& b) { put32(b, 14, 70); }, KE_WRONGREC},
        OpenCase{"second_table_length_too_small",
                 [](auto& b) {
                   // latt_pos names the first LT_LATT; the second one's reclen follows it.
                   const std::size_t latt = b.size() - 882 - 2 * 210;
                   put32(b, latt + 210 + 2, 3);
                 },
                 KE_CORRUPT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReaderTest, OpenWithoutPathMissingFileOrDirectory) {
  EXPECT_EQ(dl_open(nullptr), nullptr);
  EXPECT_EQ(last_error(), KE_NULLP);
  EXPECT_EQ(dl_open("/nonexistent/merido.vvd"), nullptr);
  EXPECT_EQ(last_error(), KE_NOTFOUND);
  EXPECT_EQ(errors.back().second, "/nonexistent/merido.vvd");
  EXPECT_EQ(dl_open("/tmp"), nullptr);  // refused before anything is read
  EXPECT_EQ(last_error(), KE_NOTREGULAR);
}

TEST_F(ReaderTest, SecondTableIsSkippedByItsLengthWhateverItsType) {
  auto bytes = small_library();
  const std::size_t second = bytes.size() - 882 - 210;
  put16(bytes, second, lib::LT_FMNOTES);
  TempFile file(bytes);
  DLibrary* l = dl_open(file.path.c_str());
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(dl_close(l));
}

TEST_F(ReaderTest, ReadOnlyFlag) {
  for (std::uint16_t flags : {0x0000, 0x0100, 0x0200, 0x0400}) {
    LibBuilder b;
    b.add("x");
    b.L.hdr.lib_flags = flags;
    DLibrary* l = open(b, ("ro" + std::to_string(flags)).c_str());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->read_only, flags == 0x0100 || flags == 0x0200) << flags;
  }
}

// The same path shares one table and counts its users. The table is the library's: the
// windows of its items use it (a form's window, its message window, its choice lists), every
// other window keeps the kit's, while the library is open and after.
TEST_F(ReaderTest, AttributeTableSharedPerPathAndUsedByItsItemsOnly) {
  LibBuilder b;
  auto field = field_obj("f", 2, 4);
  field.opts = {lib::LtClist{}};
  b.add("x").objects = {field};
  b.L.entries[0].item.opts = {lib::LtFmmsgwn{}};
  b.L.entries[0].item.fm.fm_load = lib::LtFm::LOAD_MSGWN;
  for (std::size_t i = 0; i < lib::LATT_BYTES; ++i) {
    b.L.latt[0].color_patt[i] = static_cast<std::uint8_t>(0x40 + i % 16);
    b.L.latt[0].mono_patt[i] = 0x70;
    b.L.latt[1].color_patt[i] = 0x11;  // the second table is never used
  }
  TempFile file(b.bytes());
  set_monochrome(false);
  DLibrary* a = dl_open(file.path.c_str());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(display_attr(3), builtin_attr(3, false));
  EXPECT_EQ(a->latt->patt, b.L.latt[0].color_patt);
  Form* x = dl_fmget("x", nullptr, 0, nullptr, nullptr, a);
  ASSERT_NE(x, nullptr);
  for (Window* w : {x->wnp, x->msg_wnp}) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(display_attr(3, w->atts.get()), 0x43);
  }
  ASSERT_TRUE(x->items.at(0).field->clist);
  EXPECT_EQ(display_attr(3, x->items.at(0).field->clist->atts.get()), 0x43);
  file.write(small_library());  // a second open of the path does not read the table again
  DLibrary* c = dl_open(file.path.c_str());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->latt, a->latt);
  EXPECT_EQ(a->latt->uses, 2);
  EXPECT_TRUE(dl_close(a));
  EXPECT_EQ(c->latt->uses, 1);
  EXPECT_EQ(display_attr(3), builtin_attr(3, false));
  EXPECT_TRUE(dl_close(c));
  EXPECT_EQ(display_attr(3, x->wnp->atts.get()), 0x43);  // the form keeps what it uses
  fm_free(x);
  EXPECT_EQ(display_attr(3), builtin_attr(3, false));
  EXPECT_TRUE(errors.empty());
}

TEST_F(ReaderTest, MonochromeDisplayKeepsTheMonoTable) {
  LibBuilder b;
  b.add("x");
  b.L.latt[0].mono_patt.fill(0x0F);
  set_monochrome(true);
  DLibrary* l = open(b);
  set_monochrome(false);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->latt->patt, b.L.latt[0].mono_patt);
}

TEST_F(ReaderTest, CloseWithoutLibrary) {
  EXPECT_FALSE(dl_close(nullptr));
  EXPECT_EQ(last_error(), KE_NULLP);
}

}  // namespace
}  // namespace kit_test
