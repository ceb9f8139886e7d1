#include "records/record.hpp"

#include <algorithm>
#include <cstring>

Record::Record() {
  chars_.fill(' ');
  chars_[REC_LEN] = '\0';
}

Record Record::from_text(std::string_view text) {
  Record record;
  record.put(1, text);
  return record;
}

void Record::put(int first, std::string_view text) {
  if (first < 1 || first > REC_LEN) return;
  const std::size_t at = static_cast<std::size_t>(first - 1);
  const std::size_t n = std::min<std::size_t>(text.size(), REC_LEN - at);
  char* const first_char = chars_.data() + at;
  char* const end = first_char + n;
  // The text is tested where it stands, not in the copy, which the processor could not
  // read back until the copy had been written.
  const bool clean = !holds_line_character(text.substr(0, n));
  std::memcpy(first_char, text.data(), n);
  if (clean) return;
  for (const char line_character : {'\0', '\r', '\n'}) {
    for (char* c = first_char; (c = static_cast<char*>(std::memchr(c, line_character, end - c)));)
      *c++ = ' ';
  }
}

std::string_view Record::columns(int first, int width) const {
  if (first < 1 || width <= 0 || first > REC_LEN) return {};
  return text().substr(first - 1, std::min(width, REC_LEN - first + 1));
}
