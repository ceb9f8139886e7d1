#pragma once
// A run takes the folder for itself before it looks at anything in it: it locks the working
// file and makes its run mark. Another live run in the folder, or a folder where either
// cannot be done, keeps it from starting, with nothing in the folder touched.
#include <string>

struct FolderClaim {
  std::string refusal;          // why the run cannot start; "" when the folder is claimed
  bool run_before_cut = false;  // the run before did not end (its mark was there)
};

// Claims the current folder; the lock stays held until unlock_working_file.
FolderClaim claim_folder();

// What a second start is told while a run with process id `pid` (0: not known) holds the
// folder.
std::string running_elsewhere_text(long pid);
