#pragma once
// The text of a record's field as the picture keeps it: in place, at most the field's width
// (a few bytes, no allocation), so that a picture of thousands of occupations stays small.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

template <int Width>
class FieldText {
  static_assert(Width > 0 && Width < 256);

 public:
  FieldText() = default;
  explicit FieldText(std::string_view text) { *this = text; }
  // Keeps the text, cut to the width (the field it is read from is no wider).
  FieldText& operator=(std::string_view text) {
    size_ = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), Width));
    // Most fields fill their width: a copy of a known size is a move or two.
    if (size_ == Width) {
      std::memcpy(chars_, text.data(), Width);
    } else if (size_ > 0) {  // (an empty view may hold no pointer at all)
      std::memcpy(chars_, text.data(), size_);
    }
    chars_[size_] = '\0';
    return *this;
  }
  std::string_view view() const { return {chars_, size_}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return chars_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const FieldText& a, const FieldText& b) { return a.view() == b.view(); }
  friend bool operator==(const FieldText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const FieldText& t) { return out << t.view(); }

 private:
  char chars_[Width + 1] = {};
  std::uint8_t size_ = 0;
};
