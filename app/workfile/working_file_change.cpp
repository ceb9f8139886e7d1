#include "workfile/working_file_change.hpp"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "records/record.hpp"
#include "workfile/rollback_journal.hpp"

namespace {

// The working file whose changes are journaled, known by its stream and its inode (a stream
// closed and another opened at the same address is not it).
struct Binding {
  std::FILE* file = nullptr;
  dev_t device = 0;
  ino_t inode = 0;
  std::string journal;
};
Binding bound;

bool is_bound(std::FILE* file) {
  struct stat st {};
  return file != nullptr && file == bound.file && ::fstat(::fileno(file), &st) == 0 &&
         st.st_dev == bound.device && st.st_ino == bound.inode;
}

int stop_countdown = 0;

void count_write() {
  if (stop_countdown > 0 && --stop_countdown == 0) ::_exit(STOPPED_STATUS);
}

// The change under way: the journal is made at its first write.
struct OpenChange {
  std::FILE* file = nullptr;
  std::string journal_path;
  bool journaled = false;  // the journal exists with its header
  bool failed = false;
  std::int64_t original_length = 0;
  std::map<std::int64_t, std::int64_t> saved;  // start -> end of the ranges saved
  JournalWriter journal;
};
std::unique_ptr<OpenChange> open_change;

// A journal left by a change whose rollback failed is played back before another begins.
bool start_journal(OpenChange& change) {
  if (std::fflush(change.file) != 0) return false;
  const int fd = ::fileno(change.file);
  if (::access(change.journal_path.c_str(), F_OK) == 0) {
    const int old = ::open(change.journal_path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string error;
    const bool played = old >= 0 && play_back_journal(old, fd, error);
    if (old >= 0) ::close(old);
    if (!played || ::unlink(change.journal_path.c_str()) != 0) return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  change.original_length = st.st_size;
  if (!change.journal.create(change.journal_path, change.original_length)) {
    change.journal.close();
    ::unlink(change.journal_path.c_str());
    return false;
  }
  change.journaled = true;
  return true;
}

// Appends the parts of [from, to) not saved yet to the journal; whether any was.
bool save_missing(OpenChange& change, std::int64_t from, std::int64_t to, bool& appended) {
  const int fd = ::fileno(change.file);
  auto next = change.saved.upper_bound(from);
  if (next != change.saved.begin() && std::prev(next)->second > from)
    from = std::prev(next)->second;
  while (from < to) {
    const std::int64_t gap_end = next == change.saved.end() ? to : std::min(to, next->first);
    if (from < gap_end) {
      if (!change.journal.append(fd, from, gap_end - from)) return false;
      appended = true;
      change.saved[from] = gap_end;
    }
    if (next == change.saved.end()) break;
    from = std::max(from, next->second);
    ++next;
  }
  // Neighbouring ranges become one, so that the map stays small.
  for (auto it = change.saved.begin(); it != change.saved.end();) {
    auto following = std::next(it);
    if (following != change.saved.end() && following->first <= it->second) {
      it->second = std::max(it->second, following->second);
      change.saved.erase(following);
    } else {
      it = following;
    }
  }
  return true;
}

// Saves the ranges, given as (offset, length), and flushes the journal once.
bool journal_ranges(OpenChange& change,
                    std::span<const std::pair<std::int64_t, std::int64_t>> ranges) {
  if (change.failed) return false;
  if (!change.journaled && !start_journal(change)) return change.failed = true, false;
  bool appended = false;
  for (const auto& [offset, length] : ranges) {
    const std::int64_t from = std::max<std::int64_t>(0, offset);
    const std::int64_t to = std::min(change.original_length,
                                     offset + std::max<std::int64_t>(0, length));
    if (from < to && !save_missing(change, from, to, appended)) return change.failed = true, false;
  }
  if (appended && !change.journal.sync()) return change.failed = true, false;
  return true;
}

bool journal_range(OpenChange& change, std::int64_t offset, std::int64_t length) {
  const std::pair<std::int64_t, std::int64_t> range{offset, length};
  return journal_ranges(change, std::span(&range, 1));
}

// Puts the working file back as it was before the change; the journal stays when that fails,
// for the next change or the next start to play back.
void roll_back(OpenChange& change) {
  if (!change.journaled) return;
  change.journal.close();
  // What the stream still holds to write is of the change: it is dropped, not written.
  __fpurge(change.file);
  const int journal = ::open(change.journal_path.c_str(), O_RDONLY | O_CLOEXEC);
  std::string error;
  const bool played = journal >= 0 && play_back_journal(journal, ::fileno(change.file), error);
  if (journal >= 0) ::close(journal);
  if (played) ::unlink(change.journal_path.c_str());
  std::fseek(change.file, 0, SEEK_SET);
}

}  // namespace

void bind_working_file(std::FILE* file, const std::string& path) {
  struct stat st {};
  if (file == nullptr || ::fstat(::fileno(file), &st) != 0) {
    bound = Binding{};
    return;
  }
  bound = Binding{file, st.st_dev, st.st_ino, journal_path_of(path)};
}

WorkingFileChange::WorkingFileChange(std::FILE* file) {
  if (open_change != nullptr || !is_bound(file)) return;  // joins the change under way
  open_change = std::make_unique<OpenChange>();
  open_change->file = file;
  open_change->journal_path = bound.journal;
  open_ = true;
}

WorkingFileChange::~WorkingFileChange() {
  if (open_) finish(false);
}

void WorkingFileChange::finish(bool made) {
  if (!made) roll_back(*open_change);
  open_change.reset();
  open_ = false;
}

bool WorkingFileChange::save_range(std::int64_t offset, std::int64_t length) {
  return !open_ || journal_range(*open_change, offset, length);
}

bool WorkingFileChange::save_records(std::span<const std::int32_t> slots) {
  if (!open_) return true;
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
  ranges.reserve(slots.size());
  for (const std::int32_t slot : slots) ranges.emplace_back(slot, REC_LEN);
  return journal_ranges(*open_change, ranges);
}

bool WorkingFileChange::commit() {
  if (!open_) return true;
  OpenChange& change = *open_change;
  if (change.journaled) {
    const bool durable = !change.failed && std::fflush(change.file) == 0 &&
                         ::fdatasync(::fileno(change.file)) == 0;
    change.journal.close();
    // A journal that cannot be removed is emptied: an empty one rolls nothing back.
    const bool ended = durable && (::unlink(change.journal_path.c_str()) == 0 ||
                                   ::truncate(change.journal_path.c_str(), 0) == 0);
    finish(ended);
    return ended;
  }
  const bool flushed = std::fflush(change.file) == 0;
  finish(flushed);
  return flushed;
}

bool journal_before_write(std::FILE* file, std::int64_t offset, std::int64_t length) {
  if (open_change != nullptr && open_change->file == file &&
      !journal_range(*open_change, offset, length))
    return false;
  count_write();
  return true;
}

void stop_at_working_file_write(int writes) { stop_countdown = writes; }
