/*
 * Reads the built form library into memory for tests and finds items and objects in it. Failures
 * to open or parse are reported as non-fatal test failures, so the caller goes on with an empty or
 * partly read library.
 */
#include "program_library.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace merido_test {

std::string program_library_path() { return std::string(MERIDO_BINARY_DIR) + "/merido.vvd"; }

kit::lib::Library load_program_library() {
  kit::lib::Library lib;
  const std::string path = program_library_path();
  // Closes the file on each return; declared before src, it outlives the source that reads from
  // it.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) {
    ADD_FAILURE() << "cannot open " << path;
    return lib;
  }
  kit::lib::FileSource src(f.get());
  const int err = kit::lib::read_library(src, lib);
  EXPECT_EQ(err, 0) << path << " does not read back";
  return lib;
}

// The pointer leads into lib.entries, so it holds only while lib lives and its entries are
// unchanged; the first match wins.
const kit::lib::Item* find_item(const kit::lib::Library& lib, std::string_view name) {
  for (const auto& e : lib.entries)
    if (kit::lib::dir_matches(e.dir, name)) return &e.item;
  return nullptr;
}

void for_each_object(
    const kit::lib::Item& item,
    const std::function<void(const kit::lib::Object&, const kit::lib::Object*)>& fn) {
  for (const auto& obj : item.objects) {
    fn(obj, nullptr);
    for (const auto& member : obj.members) fn(member, &obj);
  }
}

}  // namespace merido_test
