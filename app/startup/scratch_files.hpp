#pragma once
// The files the program fills under a scratch name before renaming them into place (a new
// working file, a BFILE being written, records kept at start-up). A run killed while one was
// being filled leaves it behind; the next start removes them.
#include <string>
#include <string_view>
#include <vector>

// Whether `name` (a name in the folder) is one the program gives a scratch file: a dot, the
// name of the file it becomes ("temp", a BFILE "NAME.BFL", a kept "RECOVERED-....TMP"), a
// dot and the six letters or digits mkstemp adds.
bool is_scratch_name(std::string_view name);

struct ScratchRemoval {
  int removed = 0;
  int left = 0;       // could not be removed
  std::string error;  // why the first of them could not
};

// Removes the scratch files (regular files only) of the current folder. Only a run that
// holds the folder may call it: no other run is filling one of them then.
ScratchRemoval remove_scratch_files();

// The lines that tell the user what was removed (none when nothing was found).
std::vector<std::string> scratch_message(const ScratchRemoval& removal);
