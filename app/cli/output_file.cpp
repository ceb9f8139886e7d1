/*
 * Writing a file is a chain of steps in which the first failure is kept in `error` and prevents
 * the rename. Until that rename the target keeps its old content. After a failure the scratch file
 * is removed and the reason returned as text.
 */
#include "cli/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string failed(const std::string& path, int error) {
  return path + ": cannot be written: " + std::strerror(error);
}

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  // write() may take fewer bytes than asked, so the loop goes on from `done`; a call interrupted
  // by a signal is repeated.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string write_whole_file(const std::string& path, const std::string& text) {
  if (path == "-") {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
      return "standard output cannot be written: " + std::string(std::strerror(errno));
    return {};
  }
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path()
                                                                : std::filesystem::path(".");
  // In the target's own folder, because rename cannot cross file systems: "out/a.csv" gives
  // "out/.a.csv.XXXXXX".
  std::string scratch = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(scratch.begin(), scratch.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return failed(path, errno);
  scratch = name.data();
  // A new file gets the mode the user's umask gives, not mkstemp's 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  int error = 0;
  // fsync comes before the rename, so that the final name does not stand for data still on its way
  // to the disk.
  if (::fchmod(fd, 0666 & ~mask) != 0 || !write_all(fd, text) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(scratch.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(scratch.c_str());
    return failed(path, error);
  }
  return {};
}
