// The kit reads only regular files: a FIFO, a device or a folder given as a library or a
// memory file is refused at once with its reason, never waited on or read for ever.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "kit/errors.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/memfile.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

using test::ScratchDir;

struct Opener {
  const char* name;
  std::function<bool(const char*)> opens;  // true when the file was taken
};

const Opener OPENERS[] = {
    {"mf_size",
     [](const char* path) {
       int rows = 0, cols = 0;
       return mf_size(path, &rows, &cols) > 0;
     }},
    {"mf_rd",
     [](const char* path) {
       MFile* mf = mf_def(10, 20);
       const bool read = mf_rd(path, mf);
       mf_free(mf);
       return read;
     }},
    {"dl_open",
     [](const char* path) {
       DLibrary* lib = dl_open(path);
       if (lib) dl_close(lib);
       return lib != nullptr;
     }},
};

// The opener run in a child that a timer ends when it waits: what the child found, as its
// exit status, or the signal that ended it.
std::string outcome_in_child(const Opener& opener, const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(3);
    test::clear_kit_error();
    const bool opened = opener.opens(path.c_str());
    const bool refused = !opened && test::last_kit_error() == KE_NOTREGULAR &&
                         kit_last_error_name() == path;
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child";
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return WEXITSTATUS(status) == 0 ? "refused as not a regular file" : "not refused so";
}

TEST(RegularFilesOnly, WhatIsNotARegularFileIsRefusedAtOnce) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
  fs::create_directory(dir.path() / "folder");
  fs::create_symlink(dir.path() / "fifo", dir.path() / "link-to-fifo");
  const std::string files[] = {dir.file("fifo"), dir.file("folder"), dir.file("link-to-fifo"),
                               "/dev/zero"};
  for (const Opener& opener : OPENERS) {
    for (const std::string& file : files) {
      EXPECT_EQ(outcome_in_child(opener, file), "refused as not a regular file")
          << opener.name << " on " << file;
    }
  }
}

TEST(RegularFilesOnly, ALinkToARegularFileIsRead) {
  ScratchDir dir;
  const std::string path = dir.write("lines.txt", "*KEY\none\ntwo\n");
  std::filesystem::create_symlink(path, dir.path() / "link");
  int rows = 0, cols = 0;
  test::clear_kit_error();
  EXPECT_EQ(mf_size(dir.file("link").c_str(), &rows, &cols), 3);
  MFile* mf = mf_def(rows, cols);
  EXPECT_TRUE(mf_rd(dir.file("link").c_str(), mf));
  EXPECT_EQ(mf->lines.size(), 3u);
  mf_free(mf);
  EXPECT_EQ(test::last_kit_error(), KE_NONE);
}

}  // namespace
}  // namespace kit
