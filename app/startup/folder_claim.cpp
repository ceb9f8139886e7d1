/*
 * Claims the folder in a fixed order: the lock first, then the look for an old run mark, then this
 * run's own mark. A failure at either end comes back as a text in refusal.
 */
#include "startup/folder_claim.hpp"

#include "workfile/run_mark.hpp"
#include "workfile/working_file_lock.hpp"

std::string running_elsewhere_text(long pid) {
  const std::string process = pid > 0 ? " (process " + std::to_string(pid) + ")" : "";
  return "MERIDO is already running in this folder" + process + "; start it in another folder";
}

FolderClaim claim_folder() {
  const WorkingFileLock lock = lock_working_file();
  switch (lock.outcome) {
    case WorkingFileLock::Outcome::Held: break;
    case WorkingFileLock::Outcome::HeldByAnother:
      return {running_elsewhere_text(run_mark_process())};
    case WorkingFileLock::Outcome::Failed:
      return {std::string("The working file ") + WORKING_FILE_NAME +
              " cannot be created: " + lock.error};
  }
  FolderClaim claim;
  // Must come before mark_run_started: afterwards this run's own mark would pass for one left by a
  // run that did not end.
  claim.run_before_cut = run_mark_found();
  const std::string mark_error = mark_run_started();
  if (!mark_error.empty()) {
    // This run will not start, so the folder is given back.
    unlock_working_file();
    claim.refusal = std::string("The run mark ") + RUN_MARK_NAME +
                    " cannot be made: " + mark_error + ". Without it a crash of this run " +
                    "would go unnoticed, so the program does not start; " + WORKING_FILE_NAME +
                    " is left as it is.";
  }
  return claim;
}
