#pragma once
// The rollback journal beside the working file ("temp-journal" beside "temp"): before a
// change overwrites, moves or cuts off bytes of the working file, those bytes are appended
// to the journal and the journal is flushed to the disk. Played back, it puts the working
// file as it was before the change, whatever part of the change was done.
//
// The file: a header (a tag, the working file's length before the change, a checksum of
// both), then entries, each the offset and length of a range, its bytes as they were and a
// checksum of all three. An entry cut short or with a wrong checksum was never flushed, so
// the write it guards never began: the play-back stops before it.
#include <cstdint>
#include <string>

// The journal of the working file `working_path`: its name with JOURNAL_SUFFIX.
inline constexpr char JOURNAL_SUFFIX[] = "-journal";
inline constexpr char WORKING_FILE_JOURNAL_NAME[] = "temp-journal";
std::string journal_path_of(const std::string& working_path);

// Writes one journal. Every function returns false on a failed write (errno tells why).
class JournalWriter {
 public:
  JournalWriter() = default;
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Creates the journal at `path` with its header and flushes it and its folder to the disk.
  bool create(const std::string& path, std::int64_t original_length);
  // Appends the bytes [offset, offset + length) of the file `fd` as one entry.
  bool append(int fd, std::int64_t offset, std::int64_t length);
  // Flushes the entries appended to the disk.
  bool sync();
  void close();

 private:
  int fd_ = -1;
  std::int64_t end_ = 0;  // where the next entry goes
};

// Plays the journal `journal_fd` back into the working file `working_fd`: every whole
// entry's bytes go back to their place, the file is cut to its length before the change and
// flushed to the disk. False, with `error` set, when it cannot be done.
bool play_back_journal(int journal_fd, int working_fd, std::string& error);

// At start-up: when a journal stands beside the working file `working_path`, the change
// it guarded was cut short; the working file is rolled back from it and the journal removed.
// Returns "" when there was none or the rollback was made, else what kept it from being made
// (the working file and the journal are then left as they are).
std::string roll_back_cut_change(const std::string& working_path);
