// Whole-file reading and checked writing.
#include "files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace formlib {

std::string read_file(const std::string& path, std::string& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "cannot open " + path + ": " + std::strerror(errno);
  out.clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  // fread returns 0 both at the end of the file and on an error, so only ferror tells them apart,
  // and it has to be asked before fclose gives up the stream.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return "cannot read " + path;
  return "";
}

std::string write_file(const std::string& path, const std::string& data) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return "cannot create " + tmp + ": " + std::strerror(errno);
  const bool wrote = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close
  // after a fwrite that counted every byte.
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !closed) {
    std::remove(tmp.c_str());
    return "cannot write " + path;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    // The reason is copied before std::remove runs, since that call may change errno.
    const std::string e = std::strerror(errno);
    std::remove(tmp.c_str());
    return "cannot rename " + tmp + " to " + path + ": " + e;
  }
  return "";
}

}  // namespace formlib
