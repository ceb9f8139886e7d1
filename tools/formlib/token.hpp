#pragma once
// The tokens of a source line.
#include <cstdint>
#include <string>
#include <vector>

namespace formlib {

struct Token {
  enum Kind { WORD, STRING, HEX, CHAR, NUMBER };
  Kind kind = WORD;
  std::string text;      // WORD, STRING (unescaped), HEX (the bytes), CHAR (one byte)
  long long number = 0;  // NUMBER, CHAR
  bool is_text() const { return kind == WORD || kind == STRING; }
};

// One line: an optional block keyword with an optional positional value, then key=value pairs.
struct Line {
  std::string keyword;  // empty: a continuation line
  bool has_positional = false;
  Token positional;
  struct Pair {
    std::string key;
    Token value;
  };
  std::vector<Pair> pairs;
  bool empty() const { return keyword.empty() && pairs.empty(); }
};

// Splits a line; "" on success, else what is wrong.
std::string tokenize(const std::string& text, Line& out);

}  // namespace formlib
