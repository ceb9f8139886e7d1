#include "regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

std::FILE* open_regular_file(const char* path, bool& not_regular) {
  not_regular = false;
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  const bool looked_at = ::fstat(fd, &info) == 0;
  if (!looked_at || !S_ISREG(info.st_mode)) {
    not_regular = looked_at;
    ::close(fd);
    return nullptr;
  }
  // Reads of a regular file never wait; the flag goes only so that the stream is ordinary.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) ::close(fd);
  return file;
}

}  // namespace kit
