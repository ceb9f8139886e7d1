// Every form and menu of the program's form library has a golden screen, so a form added to
// resources/forms is not left out of the goldens unseen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "kit/form.hpp"
#include "kit/library_format.hpp"

namespace {

TEST(GoldenCoverage, EveryFormAndMenuOfTheLibraryHasAGolden) {
  const std::string path = MERIDO_BINARY_DIR "/merido.vvd";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  ASSERT_TRUE(f) << "cannot open " << path;
  kit::lib::FileSource src(f.get());
  kit::lib::Library lib;
  ASSERT_EQ(kit::lib::read_library(src, lib), 0) << path;
  int items = 0;
  for (const auto& e : lib.entries) {
    if (e.dir.dir_flags & kit::lib::LtDir::DELETED) continue;
    if (e.item.fm.kind != kit::FM_DATA && e.item.fm.kind != kit::FM_MENU) continue;
    ++items;
    const std::filesystem::path golden = std::filesystem::path(MERIDO_SOURCE_DIR) /
                                         "tests/golden/screens" / (e.item.fm.name.s + ".txt");
    EXPECT_TRUE(std::filesystem::exists(golden)) << e.item.fm.name.s << " has no golden " << golden;
  }
  EXPECT_GT(items, 0) << path << " holds no form or menu";
}

}  // namespace
