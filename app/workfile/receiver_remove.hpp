#pragma once
// Taking a receiver out of the working file: its "*70*" records, when no occupation names it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct ReceiverRemoval {
  bool read = false;               // the file could be read
  int records = 0;                 // its "*70*" records
  std::vector<std::string> users;  // the occupations that use it ("0001 A 960301")
  bool removed = false;            // the records were removed
};

// Removes the receiver `jsin` unless an occupation uses it; the file is as it was when
// anything failed.
ReceiverRemoval remove_receiver(std::FILE* file, std::string_view jsin);
