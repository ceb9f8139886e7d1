/*
 * Looks in the current folder first, then beside the running binary; each failed step falls back
 * to the plain name.
 */
#include "startup/resource_files.hpp"

std::filesystem::path installed_resource_folder(const std::filesystem::path& binary) {
  // /opt/bin/merido gives /opt/share/merido.
  return binary.parent_path().parent_path() / "share" / "merido";
}

std::string resource_file(const char* name) {
  std::error_code error;
  if (std::filesystem::exists(name, error)) return name;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return name;
  const std::filesystem::path installed = installed_resource_folder(binary) / name;
  return std::filesystem::exists(installed, error) ? installed.string() : std::string(name);
}
