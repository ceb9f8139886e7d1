#include "bfile/write_bfile.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "bfile/numbered_lines.hpp"
#include "bfile/write_target.hpp"
#include "workfile/working_file.hpp"

namespace {

// The message texts are cut to the 79 characters an error window line holds.
std::string fitted(std::string text) {
  if (text.size() > 79) text.resize(79);
  return text;
}

BfileResult failure(const std::string& text) { return {false, fitted(text)}; }

std::string reason(int error) { return std::strerror(error); }

// What a file that is not a regular file is, as the user is told.
const char* kind_of_file(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// The mode a new BFILE gets: that of the file it replaces, or what the umask allows.
mode_t new_file_mode(const char* path) {
  struct stat old {};
  if (::stat(path, &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The lines of the BFILE, written to `out` in blocks of whole lines; false (with errno
// set) when a write fails.
bool write_lines(std::FILE* work, std::FILE* out, const char* job_code, std::string& error) {
  constexpr std::size_t LINES_PER_BLOCK = 64 * 1024 / BFILE_LINE_LEN;
  const auto block = std::make_unique<char[]>(LINES_PER_BLOCK * BFILE_LINE_LEN);
  std::size_t used = 0;
  const auto write_block = [&] {
    const std::size_t n = used;
    used = 0;
    return std::fwrite(block.get(), 1, n, out) == n;
  };
  long sequence = 10;
  for (RecordScan scan(work); scan.next(); sequence += 10) {
    if (!put_bfile_line(sequence, Record::from_text(scan.text()), block.get() + used)) {
      error = "too many records";
      return false;
    }
    used += BFILE_LINE_LEN;
    if (used == LINES_PER_BLOCK * BFILE_LINE_LEN && !write_block()) return false;
  }
  if (!write_block()) return false;
  const auto closing = bfile_closing_line(sequence, job_code);
  if (!closing) {
    error = "too many records";
    return false;
  }
  return std::fwrite(closing->data(), 1, closing->size(), out) == closing->size();
}

// Signals are held back while the new file exists under its scratch name, so that a
// signal that ends the program comes only after it is renamed or removed.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    ::sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

BfileResult write_bfile(std::FILE* work, const char* path, const char* job_code) {
  if (path == nullptr || path[0] == '\0') return failure("No file name given for the BFILE");
  const std::string name = path;
  if (work == nullptr) return failure("No working file to write to " + name);

  const Offset size = end_offset(work);
  if (size < 0) return failure("Cannot read the working file to write " + name);
  if (size == 0) return failure("The working file holds no record: " + name + " not written");
  const long records = (size + REC_LEN - 1) / REC_LEN;
  if (records > BFILE_MAX_RECORDS) {
    return failure(std::to_string(records) + " records: a BFILE holds at most " +
                   std::to_string(BFILE_MAX_RECORDS) + "; " + name + " not written");
  }
  const std::filesystem::path target_path = write_target(name);
  const std::string target_name = target_path.string();
  struct stat target {};
  if (::stat(target_name.c_str(), &target) == 0) {
    // A device, a FIFO or a socket would be replaced by a regular file under its name.
    if (!S_ISREG(target.st_mode)) {
      struct stat named {};
      const bool link = ::lstat(name.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
      return failure(name + (link ? " links to " : " is ") + kind_of_file(target.st_mode) +
                     ", not a file");
    }
    // A BFILE made read-only is kept as it is (the mode bits count, also for a user whom
    // the system would let write anyway).
    if ((target.st_mode & 0222) == 0 || ::access(target_name.c_str(), W_OK) != 0)
      return failure(name + " is read-only; not replaced");
  }

  // The new file lies in the target's folder, so that the rename cannot cross file systems.
  const std::filesystem::path folder = target_path.parent_path();
  std::string pattern = (folder / ("." + target_path.filename().string() + ".XXXXXX")).string();
  const SignalsHeld held;
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return failure("Cannot write " + name + ": " + reason(errno));
  const std::string scratch = pattern;
  ::fchmod(fd, new_file_mode(target_name.c_str()));

  std::FILE* out = ::fdopen(fd, "wb");
  if (out == nullptr) {
    const int e = errno;
    ::close(fd);
    ::unlink(scratch.c_str());
    return failure("Cannot write " + name + ": " + reason(e));
  }
  std::string error;
  errno = 0;
  bool ok = write_lines(work, out, job_code, error);
  int e = errno;
  if (ok && std::fflush(out) != 0) ok = false, e = errno;
  if (ok && ::fsync(::fileno(out)) != 0) ok = false, e = errno;
  if (std::fclose(out) != 0 && ok) ok = false, e = errno;
  if (ok && std::rename(scratch.c_str(), target_name.c_str()) != 0) ok = false, e = errno;
  if (!ok) {
    ::unlink(scratch.c_str());
    if (error.empty()) error = e != 0 ? reason(e) : "write failed";
    return failure("Cannot write " + name + ": " + error);
  }
  return {true, {}};
}
