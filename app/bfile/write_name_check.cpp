#include "bfile/write_name_check.hpp"

#include <sys/stat.h>

#include <filesystem>

#include "bfile/write_target.hpp"
#include "workfile/program_files.hpp"
#include "workfile/rollback_journal.hpp"
#include "workfile/run_mark.hpp"
#include "workfile/working_file.hpp"

namespace {

namespace fs = std::filesystem;

struct OwnFile {
  const char* name;
  const char* what;  // what it is to the program
};

constexpr OwnFile OWN_FILES[] = {
    {WORKING_FILE_NAME, "working file"},    {RUN_MARK_NAME, "run mark"},
    {WORKING_FILE_JOURNAL_NAME, "journal"}, {FORM_LIBRARY_NAME, "form library"},
    {HELP_FILE_NAME, "help file"},          {CHOICE_LISTS_NAME, "choice-list file"},
};

// Two paths of one file: the same file where both exist (a hard link counts), else the same
// place once the links of the folders on the way are resolved.
bool same_file(const fs::path& a, const fs::path& b) {
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  std::error_code e;
  const fs::path place_a = fs::weakly_canonical(fs::absolute(a, e), e);
  if (e) return false;
  const fs::path place_b = fs::weakly_canonical(fs::absolute(b, e), e);
  return !e && place_a == place_b;
}

// The refusal within the 79 characters of the error window: a name that leaves no room
// loses its folder, then goes altogether.
std::string said(const std::string& refused, const std::string& name, const OwnFile& own) {
  const std::string shown_as = name == own.name ? "" : std::string(" ") + own.name;
  const std::string rest = std::string(" is the program's ") + own.what + shown_as;
  const std::string base = fs::path(name).filename().string();
  for (const std::string& shown : {name, base}) {
    std::string text = refused + shown + rest;
    if (text.size() <= 79) return text;
  }
  return refused + "that name" + rest;
}

std::string refusal_of(const std::string& refused, const std::string& name,
                       const fs::path& target) {
  if (name.empty()) return "";
  for (const OwnFile& own : OWN_FILES) {
    if (same_file(target, own.name)) return said(refused, name, own);
  }
  return "";
}

}  // namespace

std::string own_file_refusal(const std::string& name) {
  return refusal_of("Not written: ", name, write_target(name));
}

std::string own_file_open_refusal(const std::string& name) {
  return refusal_of("Not opened: ", name, name);
}
