/*
 * Follows symbolic links one hop at a time, at most 40, so that a loop of links ends too.
 */
#include "bfile/write_target.hpp"

std::filesystem::path write_target(const std::string& path) {
  std::error_code e;
  std::filesystem::path target(path);
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, e); ++hops) {
    const std::filesystem::path link = std::filesystem::read_symlink(target, e);
    if (e) break;
    // A relative link counts from the folder that holds it: a/l pointing to b gives a/b.
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}
