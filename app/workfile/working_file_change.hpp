#pragma once
// One change of the working file (a save, a rewrite, a sort's write-back) made whole or not
// at all. While a change is open, the record operations of working_file.hpp and
// record_gaps.hpp save every byte they are about to overwrite, move or cut off in the
// rollback journal beside the working file (each byte once) before they touch it:
//
//   WorkingFileChange change(tempf);
//   if (!open_gap(tempf, at, 3) || !rewrite_run(tempf, at, group)) return false;
//   return change.commit();
//
// commit flushes the working file to the disk and removes the journal. A change that fails
// or is left without commit is rolled back at once, so a failed save leaves the working
// file as it was; a change cut short by the end of the process is rolled back at the next
// start (roll_back_cut_change). A change opened while another is open joins it.
//
// Only the file bound by bind_working_file has a journal (create_working_file and
// FreshWorkingFile bind tempf); on any other file a change journals nothing.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

class WorkingFileChange {
 public:
  explicit WorkingFileChange(std::FILE* file);
  ~WorkingFileChange();
  WorkingFileChange(const WorkingFileChange&) = delete;
  WorkingFileChange& operator=(const WorkingFileChange&) = delete;

  // Saves the bytes [offset, offset + length) in one entry now, so that the writes into them
  // that follow need no flush of their own (a sort's write-back over its whole span).
  bool save_range(std::int64_t offset, std::int64_t length);
  // Saves the records at `slots` (record starts), each in an entry of its own, with one flush
  // of the journal for all: the records a change rewrites here and there in the file.
  bool save_records(std::span<const std::int32_t> slots);
  // Makes the change durable and ends it; false when that failed (it was rolled back).
  bool commit();

 private:
  // Ends the change: kept when `made`, else rolled back.
  void finish(bool made);
  bool open_ = false;
};

// The working file `file`, whose name is `path`, gets its journal beside it.
void bind_working_file(std::FILE* file, const std::string& path);

// For the record operations: called before every write into [offset, offset + length) of
// `file`, before it grows and before it is cut. Saves the bytes of that range not saved yet
// (within the file's length before the change) and flushes the journal. False when they
// could not be saved: the write must not be made.
bool journal_before_write(std::FILE* file, std::int64_t offset, std::int64_t length);

// Test hook: the `writes`-th call of journal_before_write from now ends the process at once
// with STOPPED_STATUS, as a kill would, before that write is made. 0 disarms it.
inline constexpr int STOPPED_STATUS = 86;
void stop_at_working_file_write(int writes);
