/*
 * Keeps the bytes a change is about to destroy in a journal and puts them back when the change was
 * cut short. JournalWriter is used in the order create, append, sync, and the guarded write may
 * begin only after sync has returned true. Going back, whole_entries reads and checks the journal,
 * play_back_journal copies the accepted entries into the working file and restores its length, and
 * roll_back_cut_change does this at start-up and removes the journal last, so that a rollback cut
 * short can be run again.
 */
#include "workfile/rollback_journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr char TAG[8] = {'M', 'R', 'D', 'J', 'R', 'N', 'L', '1'};
constexpr std::int64_t HEADER_SIZE = 24;      // tag, length, checksum
constexpr std::int64_t ENTRY_HEAD_SIZE = 16;  // offset, length; the checksum follows the bytes
constexpr std::size_t CHUNK = 1024 * 1024;    // bytes copied at a time

// A checksum of 64 bits taken a word at a time, so that it costs little beside the copy.
class Checksum {
 public:
  // On a little-endian machine, where take_byte and memcpy build the same word, the sum depends on
  // the bytes alone and not on how calls split them. After 3 bytes, a call with 13 first takes 5
  // to fill the pending word and then mixes the other 8 as one word.
  void add(const char* bytes, std::size_t n) {
    length_ += n;
    while (n > 0 && filled_ != 0) take_byte(*bytes++), --n;
    for (; n >= 8; bytes += 8, n -= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes, 8);
      mix(word);
    }
    while (n > 0) take_byte(*bytes++), --n;
  }
  // Works on a copy, so more bytes can still be added. The length is mixed in because a pending
  // word is padded with zeros: one byte and the same byte followed by a NUL would otherwise sum
  // alike.
  std::uint64_t value() const {
    Checksum last = *this;
    if (last.filled_ != 0) last.mix(last.pending_);
    last.mix(length_);
    return last.hash_;
  }

 private:
  void take_byte(char c) {
    pending_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(c)) << (8 * filled_);
    if (++filled_ == 8) {
      mix(pending_);
      pending_ = 0;
      filled_ = 0;
    }
  }
  void mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ULL;
    hash_ ^= hash_ >> 29;
  }
  std::uint64_t hash_ = 0x6A09E667F3BCC908ULL;
  std::uint64_t pending_ = 0;
  int filled_ = 0;
  std::uint64_t length_ = 0;
};

// Repeats because pread may give fewer bytes than asked. errno is set on each false return, since
// play_back_journal turns it into its message.
bool read_exactly(int fd, std::int64_t offset, char* buffer, std::size_t n) {
  while (n > 0) {
    const ssize_t got = ::pread(fd, buffer, n, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // the file ends before the bytes
      return false;
    }
    buffer += got, offset += got, n -= static_cast<std::size_t>(got);
  }
  return true;
}

bool write_exactly(int fd, std::int64_t offset, const char* buffer, std::size_t n) {
  while (n > 0) {
    const ssize_t put = ::pwrite(fd, buffer, n, offset);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      return false;
    }
    buffer += put, offset += put, n -= static_cast<std::size_t>(put);
  }
  return true;
}

// Numbers stand in the machine's own byte order, and memcpy needs no alignment of the place in the
// buffer.
void put_number(char* at, std::int64_t n) { std::memcpy(at, &n, 8); }
std::int64_t get_number(const char* at) {
  std::int64_t n = 0;
  std::memcpy(&n, at, 8);
  return n;
}

// Flushes the folder of `path`, so that a file just made there is found after a crash.
bool sync_folder_of(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

struct Entry {
  std::int64_t data;  // where its bytes stand in the journal
  std::int64_t offset;
  std::int64_t length;
};

// The whole entries of the journal, in order, up to the first one cut short or wrong; -1
// in `original_length` when the header itself is not whole (nothing was changed then).
std::vector<Entry> whole_entries(int fd, std::int64_t& original_length) {
  std::vector<Entry> entries;
  original_length = -1;
  char head[HEADER_SIZE];
  if (!read_exactly(fd, 0, head, sizeof head) || std::memcmp(head, TAG, sizeof TAG) != 0)
    return entries;
  Checksum header_sum;
  header_sum.add(head, 16);
  const std::int64_t length = get_number(head + 8);
  if (static_cast<std::uint64_t>(get_number(head + 16)) != header_sum.value() || length < 0)
    return entries;
  original_length = length;
  const auto buffer = std::make_unique_for_overwrite<char[]>(CHUNK);
  for (std::int64_t at = HEADER_SIZE;;) {
    char entry_head[ENTRY_HEAD_SIZE];
    if (!read_exactly(fd, at, entry_head, sizeof entry_head)) break;
    const Entry entry{at + ENTRY_HEAD_SIZE, get_number(entry_head), get_number(entry_head + 8)};
    // The test subtracts because offset + length could overflow on damaged numbers. With an
    // original length of 800, an entry at 720 may hold 80 bytes, while 81 ends the list.
    if (entry.offset < 0 || entry.length <= 0 || entry.length > length - entry.offset) break;
    Checksum sum;
    sum.add(entry_head, sizeof entry_head);
    bool whole = true;
    for (std::int64_t done = 0; whole && done < entry.length;) {
      const auto n = static_cast<std::size_t>(
          std::min<std::int64_t>(static_cast<std::int64_t>(CHUNK), entry.length - done));
      whole = read_exactly(fd, entry.data + done, buffer.get(), n);
      if (whole) sum.add(buffer.get(), n);
      done += static_cast<std::int64_t>(n);
    }
    char stored[8];
    if (!whole || !read_exactly(fd, entry.data + entry.length, stored, sizeof stored) ||
        static_cast<std::uint64_t>(get_number(stored)) != sum.value())
      break;
    entries.push_back(entry);
    at = entry.data + entry.length + 8;
  }
  return entries;
}

// Copies `length` bytes at `from` in `in` to `to` in `out`.
bool copy_range(int in, std::int64_t from, int out, std::int64_t to, std::int64_t length) {
  const auto buffer = std::make_unique_for_overwrite<char[]>(CHUNK);
  for (std::int64_t done = 0; done < length;) {
    const auto n = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(CHUNK), length - done));
    if (!read_exactly(in, from + done, buffer.get(), n) ||
        !write_exactly(out, to + done, buffer.get(), n))
      return false;
    done += static_cast<std::int64_t>(n);
  }
  return true;
}

}  // namespace

std::string journal_path_of(const std::string& working_path) {
  return working_path + JOURNAL_SUFFIX;
}

JournalWriter::~JournalWriter() { close(); }

bool JournalWriter::create(const std::string& path, std::int64_t original_length) {
  close();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd_ < 0) return false;
  char head[HEADER_SIZE];
  std::memcpy(head, TAG, sizeof TAG);
  put_number(head + 8, original_length);
  Checksum sum;
  sum.add(head, 16);
  put_number(head + 16, static_cast<std::int64_t>(sum.value()));
  if (!write_exactly(fd_, 0, head, sizeof head)) return false;
  end_ = HEADER_SIZE;
  // The header has to be on the disk before the working file is touched: play_back_journal takes
  // an unreadable header as a sign that nothing was changed.
  return sync() && sync_folder_of(path);
}

// Copies the bytes as the file holds them now, so it must run before they are overwritten. A
// length of 0 would end the list in whole_entries and hide the entries behind it.
bool JournalWriter::append(int fd, std::int64_t offset, std::int64_t length) {
  if (fd_ < 0) return false;
  char head[ENTRY_HEAD_SIZE];
  put_number(head, offset);
  put_number(head + 8, length);
  Checksum sum;
  sum.add(head, sizeof head);
  if (!write_exactly(fd_, end_, head, sizeof head)) return false;
  const auto buffer = std::make_unique_for_overwrite<char[]>(CHUNK);
  const std::int64_t data = end_ + ENTRY_HEAD_SIZE;
  for (std::int64_t done = 0; done < length;) {
    const auto n = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(CHUNK), length - done));
    if (!read_exactly(fd, offset + done, buffer.get(), n)) return false;
    sum.add(buffer.get(), n);
    if (!write_exactly(fd_, data + done, buffer.get(), n)) return false;
    done += static_cast<std::int64_t>(n);
  }
  char trailer[8];
  put_number(trailer, static_cast<std::int64_t>(sum.value()));
  if (!write_exactly(fd_, data + length, trailer, sizeof trailer)) return false;
  // Moved only once the entry is complete, so the next append writes over a failed one. An entry
  // of 160 bytes at 24 has its data at 40 and its checksum at 200; the next goes to 208.
  end_ = data + length + 8;
  return true;
}

// fdatasync also writes the file's new length, without which the appended entries could not be
// read back.
bool JournalWriter::sync() { return fd_ >= 0 && ::fdatasync(fd_) == 0; }

void JournalWriter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool play_back_journal(int journal_fd, int working_fd, std::string& error) {
  std::int64_t original_length = -1;
  const std::vector<Entry> entries = whole_entries(journal_fd, original_length);
  if (original_length < 0) return true;  // the header was never flushed: nothing changed
  // Entries go back in journal order, so where two overlap the later one wins: a range must not be
  // appended again once it was overwritten.
  for (const Entry& entry : entries) {
    if (!copy_range(journal_fd, entry.data, working_fd, entry.offset, entry.length)) {
      error = std::strerror(errno);
      return false;
    }
  }
  // Bytes that were cut off are back by now, as writing past the end extends the file; this takes
  // away what the change added. The flush must come before the caller removes the journal.
  if (::ftruncate(working_fd, original_length) != 0 || ::fdatasync(working_fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

std::string roll_back_cut_change(const std::string& working_path) {
  const std::string journal = journal_path_of(working_path);
  // O_NOFOLLOW makes a symbolic link at this name an error, which is refused below.
  const int journal_fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (journal_fd < 0 && errno == ENOENT) return "";
  // Built step by step: GCC 12 warns wrongly (-Wrestrict) about a chain of + here at -O3.
  const auto refused = [&](const std::string& why) {
    std::string text = "the last change of the working file ";
    text += working_path;
    text += " was cut short and cannot be rolled back from ";
    text += journal;
    text += " (";
    text += why;
    text += "); both are left as they are";
    return text;
  };
  if (journal_fd < 0) return refused(std::strerror(errno));
  struct stat st {};
  if (::fstat(journal_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(journal_fd);
    return refused("it is not a regular file");
  }
  const int working_fd = ::open(working_path.c_str(), O_RDWR | O_CLOEXEC);
  std::string error;
  bool rolled_back = false;
  if (working_fd < 0 && errno == ENOENT) {
    rolled_back = true;  // no working file to roll back: the journal has nothing to do
  } else if (working_fd < 0) {
    error = std::strerror(errno);
  } else {
    rolled_back = play_back_journal(journal_fd, working_fd, error);
    ::close(working_fd);
  }
  ::close(journal_fd);
  if (!rolled_back) return refused(error);
  // A journal left behind would be played back over later changes at a following start, so failing
  // to remove it is reported.
  if (::unlink(journal.c_str()) != 0) return refused(std::strerror(errno));
  return "";
}
