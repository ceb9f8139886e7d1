#pragma once
// Opening the files the kit reads (libraries, memory files) so that only a regular file is
// read: a FIFO would wait for a writer for ever and a device may never end.
#include <cstdio>

namespace kit {

// Opens `path` (a link is followed) for reading in binary mode. A file that is not a
// regular file is opened without waiting, looked at and closed again: null, with
// `not_regular` true. Null with `not_regular` false when it cannot be opened at all.
std::FILE* open_regular_file(const char* path, bool& not_regular);

}  // namespace kit
