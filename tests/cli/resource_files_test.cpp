// The program's three files: the current folder first, then share/merido/ beside the binary.
#include "startup/resource_files.hpp"

#include <gtest/gtest.h>

#include "merido_process.hpp"

namespace {

TEST(ResourceFiles, InstalledFolderIsShareMeridoBesideTheBinarysFolder) {
  EXPECT_EQ(installed_resource_folder("/opt/merido/bin/merido"), "/opt/merido/share/merido");
  EXPECT_EQ(installed_resource_folder("/usr/bin/merido"), "/usr/share/merido");
}

TEST(ResourceFiles, TheCurrentFolderComesFirstAndAMissingFileKeepsItsName) {
  cli_test::Scratch scratch;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(scratch.path());
  cli_test::write_file("help.txt", "HELP\n");
  EXPECT_EQ(resource_file("help.txt"), "help.txt");
  // The test binary has no share/merido/ beside it: the name is kept, to be said missing.
  EXPECT_EQ(resource_file("clist.txt"), "clist.txt");
  std::filesystem::current_path(before);
}

}  // namespace
