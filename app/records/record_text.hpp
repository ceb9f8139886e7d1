#pragma once
// The text helpers every record reader and writer uses.
#include <cstddef>
#include <cstdio>
#include <string>

// Reads one record of the working file or one line of a text file: at most size - 1
// characters, stopping after a line end. The line end (LF, or CR LF) is replaced by the
// terminator. Returns null only when nothing at all could be read (end of file, a read
// error, or size < 2); a final partial record is returned as read.
char* getrec(char* buffer, int size, std::FILE* stream);

// Copies at most `length` characters of `source` from position `start` (counted from 0),
// stopping at the end of source, into `destination` and terminates it. A start at or
// beyond the end of source (or negative), or a length <= 0, gives an empty text. Never
// writes more than destination_size bytes: the copy is cut to destination_size - 1.
char* substr(const char* source, char* destination, std::size_t destination_size, int start,
             int length);
template <std::size_t N>
char* substr(const char* source, char (&destination)[N], int start, int length) {
  return substr(source, destination, N, start, length);
}

// Appends blanks to `string` until it is `size` characters long; a string at least that
// long is left as it is. The string never grows past buffer_size - 1 characters, and a
// buffer holding no terminator is left untouched.
char* pad_string(char* string, int size, std::size_t buffer_size);
template <std::size_t N>
char* pad_string(char (&string)[N], int size) {
  return pad_string(string, size, N);
}

// The text of `value` as it stands in a record field of `width` columns: cut at the width
// (or at the terminator, whichever comes first) and blank-filled to it. Reads at most
// `width` bytes of value.
std::string field_text(const char* value, std::size_t width);
