#pragma once
// Test helper: a record member holding `text` as a form field leaves it there, cut to the
// member's width and the rest of the member zero.
#include <cstddef>
#include <cstring>
#include <string>

#include "records/record_text.hpp"

template <std::size_t N>
void set(char (&member)[N], const std::string& text) {
  std::memset(member, 0, N);
  substr(text.c_str(), member, 0, static_cast<int>(N - 1));
}
