/*
 * Reads, cuts and pads text within the buffer sizes the caller gives. getrec, substr and
 * pad_string work in the caller's buffer, while field_text builds a string of its own.
 */
#include "records/record_text.hpp"

#include <algorithm>
#include <cstring>

char* getrec(char* buffer, int size, std::FILE* stream) {
  if (buffer == nullptr || stream == nullptr || size < 2) return nullptr;
  int count = 0;
  // One place stays free for the terminator. With size 5, "ABCD" and a LF fill the buffer before
  // the LF is read, so the next call returns an empty text.
  while (count < size - 1) {
    int c = std::getc(stream);
    if (c == EOF) break;
    if (c == '\r') {  // a CR directly before a LF belongs to the line end
      const int next = std::getc(stream);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        // A CR without a LF is data, so the character after it goes back to be read next.
        std::ungetc(next, stream);
      }
    }
    buffer[count++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (count == 0) return nullptr;
  buffer[count] = '\0';
  if (char* line_end = static_cast<char*>(std::memchr(buffer, '\n', count))) *line_end = '\0';
  return buffer;
}

char* substr(const char* source, char* destination, std::size_t destination_size, int start,
             int length) {
  if (destination_size == 0) return destination;
  std::size_t copied = 0;
  const std::size_t source_length = std::strlen(source);
  // Compared as unsigned, so a negative start lies beyond the end too.
  if (length > 0 && static_cast<std::size_t>(static_cast<unsigned>(start)) < source_length) {
    // "ABCDEF" from start 4 with length 5 into 10 bytes copies min(5, 2, 9) = 2 characters, "EF".
    copied = std::min(
        {static_cast<std::size_t>(length), source_length - start, destination_size - 1});
    std::memcpy(destination, source + start, copied);
  }
  destination[copied] = '\0';
  return destination;
}

char* pad_string(char* string, int size, std::size_t buffer_size) {
  if (buffer_size == 0 || size <= 0) return string;
  const std::size_t length = strnlen(string, buffer_size);
  if (length == buffer_size) return string;  // no terminator: not a text we may extend
  // "AB" with size 5 in a 4-byte buffer gets target 3: one blank, then the terminator.
  const std::size_t target = std::min(static_cast<std::size_t>(size), buffer_size - 1);
  if (length < target) {
    std::memset(string + length, ' ', target - length);
    string[target] = '\0';
  }
  return string;
}

std::string field_text(const char* value, std::size_t width) {
  std::string text(value, strnlen(value, width));
  text.resize(width, ' ');
  return text;
}
