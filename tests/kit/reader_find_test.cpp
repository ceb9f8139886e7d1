// Finding an item by name in the directory.
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "library_support.hpp"

namespace kit_test {
namespace {

using namespace kit;

struct FindCase {
  const char* name;
  std::vector<std::pair<std::string, bool>> entries;  // directory name, deleted
  const char* wanted;
  int found;  // index of the entry whose item comes back, or -1
  int error;
};

class FindItem : public ReaderTest, public ::testing::WithParamInterface<FindCase> {};

// Each entry's item carries its index as its title, so the test sees which one was loaded.
TEST_P(FindItem, MatchesLiveEntriesCaseSensitivelyOverTheWholeName) {
  const FindCase& c = GetParam();
  LibBuilder b;
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    lib::Item& it = b.add(c.entries[i].first);
    it.fm.title.s = "item " + std::to_string(i);
    if (c.entries[i].second) b.L.entries.back().dir.dir_flags = lib::LtDir::DELETED;
  }
  DLibrary* l = open(b);
  ASSERT_NE(l, nullptr);
  Form* fm = dl_fmget(c.wanted, nullptr, 0, nullptr, nullptr, l);
  if (c.found < 0) {
    EXPECT_EQ(fm, nullptr);
    EXPECT_EQ(last_error(), c.error);
    return;
  }
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->title, "item " + std::to_string(c.found));
  EXPECT_TRUE(errors.empty());
  fm_free(fm);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, FindItem,
    ::testing::Values(FindCase{"exact", {{"B_FILE", false}, {"b_file", false}}, "b_file", 1, 0},
                      FindCase{"case_differs", {{"B_FILE", false}}, "b_file", -1, KE_NOFORM},
                      FindCase{"prefix_of_the_name", {{"b_file", false}}, "b_fil", -1, KE_NOFORM},
                      FindCase{"name_longer", {{"b_fil", false}}, "b_file", -1, KE_NOFORM},
                      FindCase{"sixteen_characters_without_nul",
                               {{"abcdefghijklmnop", false}},
                               "abcdefghijklmnop",
                               0,
                               0},
                      FindCase{"deleted_before_live", {{"dup", true}, {"dup", false}}, "dup", 1, 0},
                      FindCase{"only_deleted", {{"dup", true}}, "dup", -1, KE_NOFORM},
                      FindCase{"empty_name", {{"x", false}}, "", -1, KE_BADKEY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReaderTest, DirectoryEndsAtTheFirstOtherRecord) {
  LibBuilder b;
  b.add("first");
  b.add("second");
  auto bytes = b.bytes();
  ASSERT_NE(open(bytes, "a"), nullptr);
  Form* fm = dl_fmget("second", nullptr, 0, nullptr, nullptr, opened.back());
  EXPECT_NE(fm, nullptr);
  fm_free(fm);
  // The first entry turned into another record (of the same length) ends the directory.
  put16(bytes, lib::DIR_POS, lib::LT_FMEND);
  DLibrary* l = open(bytes, "b");
  ASSERT_NE(l, nullptr);
  errors.clear();
  EXPECT_EQ(dl_fmget("second", nullptr, 0, nullptr, nullptr, l), nullptr);
  EXPECT_EQ(last_error(), KE_NOFORM);
  EXPECT_EQ(errors.back().second, "second");
}

TEST_F(ReaderTest, LockedEntryIsUsed) {
  LibBuilder b;
  b.add("locked");
  b.L.entries.back().dir.dir_flags = lib::LtDir::LOCKED;
  Form* fm = dl_fmget("locked", nullptr, 0, nullptr, nullptr, open(b));
  ASSERT_NE(fm, nullptr);
  fm_free(fm);
}

// The file shrank after opening: the directory runs into the end of the file. (The item is
// large, so that what the stream buffered at opening, the end of the file, lies far from the
// directory.)
TEST_F(ReaderTest, DirectoryEndingWithTheFile) {
  LibBuilder b;
  lib::Item& a = b.add("a");
  for (int i = 0; i < 60; ++i) a.objects.push_back(text_obj(i % 20, 0, std::string(200, 'x')));
  auto bytes = b.bytes();
  TempFile file(bytes);
  DLibrary* l = dl_open(file.path.c_str());
  ASSERT_NE(l, nullptr);
  file.write(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + lib::DIR_POS + 40));
  EXPECT_EQ(dl_fmget("b", nullptr, 0, nullptr, nullptr, l), nullptr);
  EXPECT_EQ(last_error(), KE_EOF);
  EXPECT_EQ(dl_fmget("a", nullptr, 0, nullptr, nullptr, l), nullptr);  // its item is gone
  EXPECT_EQ(last_error(), KE_EOF);
  EXPECT_TRUE(dl_close(l));
}

}  // namespace
}  // namespace kit_test
