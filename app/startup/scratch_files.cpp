/*
 * Looks in the current directory for leftover scratch files, telling them by the shape of their
 * names, and unlinks them. The tally travels in a ScratchRemoval from remove_scratch_files() to
 * scratch_message(), which turns it into one line for the user, or none.
 */
#include "startup/scratch_files.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <regex>

bool is_scratch_name(std::string_view name) {
  static const std::regex scratch(
      R"(\.(temp|.+\.[Bb][Ff][Ll]|RECOVERED-\d{8}-\d{4}(-\d+)?\.TMP)\.[A-Za-z0-9]{6})");
  // The whole name must fit: ".temp.a1B2c3" does, "x.temp.a1B2c3" does not.
  return std::regex_match(name.begin(), name.end(), scratch);
}

ScratchRemoval remove_scratch_files() {
  ScratchRemoval removal;
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir("."), ::closedir);
  if (!folder) return removal;
  while (const dirent* entry = ::readdir(folder.get())) {
    const char* name = entry->d_name;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link or directory with a matching name is left
    // alone.
    if (!is_scratch_name(name) || ::lstat(name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(name) == 0) {
      ++removal.removed;
    } else {
      // The count is still 0 at the first failure, so later ones do not overwrite its reason.
      if (removal.left++ == 0) removal.error = std::strerror(errno);
    }
  }
  return removal;
}

std::vector<std::string> scratch_message(const ScratchRemoval& removal) {
  const int found = removal.removed + removal.left;
  if (found == 0) return {};
  const std::string files = found == 1 ? "1 unfinished scratch file left by an earlier run"
                                       : std::to_string(found) +
                                             " unfinished scratch files left by an earlier run";
  if (removal.left == 0) return {files + (found == 1 ? " is removed." : " are removed.")};
  return {files + ": " + std::to_string(removal.removed) + " removed, " +
          std::to_string(removal.left) + " cannot be: " + removal.error};
}
