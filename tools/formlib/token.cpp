// Splitting a source line into its keyword, positional value and key=value pairs.
#include "token.hpp"

#include <cctype>
#include <charconv>

namespace formlib {
namespace {

bool ident_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// Digits and dots may follow the first character of an identifier but not start it; a dash ends
// it.
bool ident_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Walks one line from left to right. It holds a reference to the line, which must outlive it, and
// i_ moves only forward.
class Scanner {
 public:
  explicit Scanner(const std::string& s) : s_(s) {}
  void skip_blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
  }
  // A '#' starts a comment only where a token could begin; inside quotes it is consumed by quoted
  // and stays part of the value.
  bool at_end() const { return i_ >= s_.size() || s_[i_] == '#'; }
  // Reading past the end gives '\0', so callers can look ahead without checking bounds.
  char peek(std::size_t k = 0) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }
  std::string ident() {
    std::size_t b = i_;
    while (i_ < s_.size() && ident_char(s_[i_])) ++i_;
    return s_.substr(b, i_ - b);
  }

  // A value token; "" or what is wrong.
  std::string value(Token& t) {
    const char c = peek();
    // This has to come before the identifier test, because x also starts a word. Stepping over it
    // leaves i_ on the quote, where quoted expects it.
    if (c == 'x' && peek(1) == '"') {
      ++i_;
      std::string hex;
      if (std::string e = quoted(hex); !e.empty()) return e;
      if (hex.size() % 2) return "a hex value needs an even number of digits";
      t.kind = Token::HEX;
      t.text.clear();
      for (std::size_t k = 0; k < hex.size(); k += 2) {
        const int hi = hex_digit(hex[k]), lo = hex_digit(hex[k + 1]);
        if (hi < 0 || lo < 0) return "bad hex digit in x\"...\"";
        t.text.push_back(static_cast<char>(hi * 16 + lo));
      }
      return "";
    }
    if (c == '"') {
      t.kind = Token::STRING;
      return quoted(t.text);
    }
    if (c == '\'') {
      // The middle character is taken literally, with no escapes.
      if (peek(1) == '\0' || peek(2) != '\'')
        return "a character value is one character in quotes: 'Y'";
      t.kind = Token::CHAR;
      t.text = std::string(1, peek(1));
      // The cast keeps bytes above 0x7F at 128..255 instead of negative, which is the range a BYTE
      // slot accepts.
      t.number = static_cast<unsigned char>(peek(1));
      i_ += 3;
      return "";
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+') return number(t);
    if (ident_start(c)) {
      t.kind = Token::WORD;
      t.text = ident();
      return "";
    }
    return std::string("unexpected character '") + c + "'";
  }

  bool eat(char c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }
  bool followed_by_blank_or_end() const {
    return at_end() || peek() == ' ' || peek() == '\t' || peek() == '\r';
  }

 private:
  std::string number(Token& t) {
    std::size_t b = i_;
    if (peek() == '-' || peek() == '+') ++i_;
    while (i_ < s_.size() && std::isalnum(static_cast<unsigned char>(s_[i_]))) ++i_;
    std::string w = s_.substr(b, i_ - b);
    std::string_view digits = w;
    bool neg = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
      neg = digits[0] == '-';
      digits.remove_prefix(1);
    }
    int base = 10;
    // A bare 0x stays decimal and fails below, since parsing stops at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    }
    unsigned long long v = 0;
    // The parse must use up every digit. The limit of 2^40 lies above the widest slot's range, so
    // set_number can still give its own range message, and it keeps the negation below from
    // overflowing.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        v > (1ULL << 40))
      return "bad number '" + w + "'";
    t.kind = Token::NUMBER;
    t.number = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
    return "";
  }

  // Starts with i_ on the opening quote and, on success, leaves it just past the closing one.
  std::string quoted(std::string& out) {
    ++i_;  // opening quote
    out.clear();
    while (i_ < s_.size()) {
      char c = s_[i_++];
      if (c == '"') return "";
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (i_ >= s_.size()) break;
      c = s_[i_++];
      if (c == '"' || c == '\\') {
        out.push_back(c);
      } else if (c == 'x' && i_ + 1 < s_.size() && hex_digit(s_[i_]) >= 0 &&
                 hex_digit(s_[i_ + 1]) >= 0) {
        const int v = hex_digit(s_[i_]) * 16 + hex_digit(s_[i_ + 1]);
        i_ += 2;
        if (v == 0) return "a text cannot hold \\x00";
        out.push_back(static_cast<char>(v));
      } else {
        return std::string("unknown escape '\\") + c + "' (use \\\", \\\\ or \\xHH)";
      }
    }
    return "a quoted value is not closed on its line";
  }

  const std::string& s_;
  std::size_t i_ = 0;
};

}  // namespace

// Splits form MAIN a=1 into keyword form, positional word MAIN and one pair. A blank or comment
// line succeeds with an empty Line. After an error, out may hold the parts read so far.
std::string tokenize(const std::string& text, Line& out) {
  out = Line{};
  Scanner sc(text);
  bool first = true;
  for (;;) {
    sc.skip_blanks();
    if (sc.at_end()) return "";
    if (!ident_start(sc.peek())) {
      if (first) return "a line starts with a block keyword or key=value";
      // A positional value needs a keyword before it and must come ahead of the pairs, so a
      // continuation line cannot have one.
      if (out.keyword.empty() || out.has_positional || !out.pairs.empty())
        return "expected key=value";
      if (std::string e = sc.value(out.positional); !e.empty()) return e;
      out.has_positional = true;
    } else {
      // An identifier: a key when '=' follows, else a keyword, a bare positional or x"..".
      if (sc.peek() == 'x' && sc.peek(1) == '"') {
        if (first || out.has_positional || !out.pairs.empty()) return "expected key=value";
        if (std::string e = sc.value(out.positional); !e.empty()) return e;
        out.has_positional = true;
      } else {
        std::string word = sc.ident();
        // The '=' must touch the key: in a = 1 the a becomes the keyword and the lone '=' is
        // refused as a value.
        if (sc.eat('=')) {
          Line::Pair p;
          p.key = word;
          if (sc.followed_by_blank_or_end())
            return "key '" + word + "' has no value (write key=value)";
          if (std::string e = sc.value(p.value); !e.empty()) return e + " (in " + word + "=)";
          out.pairs.push_back(std::move(p));
        } else if (first) {
          out.keyword = word;
        } else if (!out.keyword.empty() && !out.has_positional && out.pairs.empty()) {
          out.positional.kind = Token::WORD;
          out.positional.text = word;
          out.has_positional = true;
        } else {
          return "expected key=value, found '" + word + "'";
        }
      }
    }
    first = false;
    // Without this, a="x"b=2 would pass as two pairs.
    if (!sc.followed_by_blank_or_end()) return "values are separated by blanks";
  }
}

}  // namespace formlib
