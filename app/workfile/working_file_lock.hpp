#pragma once
// The lock that keeps a second run out of the folder: a run holds an exclusive lock on its
// working file from before anything looks at the folder until it ends. The system drops it
// when the process dies, so a working file left by a killed run is never taken for one in
// use.
#include <string>

#include "workfile/working_file.hpp"

struct WorkingFileLock {
  enum class Outcome {
    Held,           // this run holds it
    HeldByAnother,  // another live run holds it
    Failed          // the working file could not be opened or locked: `error` says why
  };
  Outcome outcome = Outcome::Failed;
  std::string error;
};

// Opens the working file `path` (making it when there is none, never emptying it) and locks
// it without waiting. The lock is held until unlock_working_file.
WorkingFileLock lock_working_file(const char* path = WORKING_FILE_NAME);
void unlock_working_file();

// Unlocks the working file at the end of its scope.
class WorkingFileLockHeld {
 public:
  WorkingFileLockHeld() = default;
  ~WorkingFileLockHeld() { unlock_working_file(); }
  WorkingFileLockHeld(const WorkingFileLockHeld&) = delete;
  WorkingFileLockHeld& operator=(const WorkingFileLockHeld&) = delete;
};

// A new file renamed over the working file takes the lock with it: it is locked before the
// rename (so that the name is never unlocked) and holds the lock alone after it. Without a
// lock held, nothing is done.
class LockHandover {
 public:
  // Locks the new file `fd`; ok() is false (errno in error()) when it cannot be.
  explicit LockHandover(int fd);
  ~LockHandover();  // not completed: the new file's lock goes with the new file
  LockHandover(const LockHandover&) = delete;
  LockHandover& operator=(const LockHandover&) = delete;

  bool ok() const { return error_ == 0; }
  int error() const { return error_; }
  // After the rename: the lock is held through the new file alone.
  void complete();

 private:
  int next_ = -1;
  int error_ = 0;
};
