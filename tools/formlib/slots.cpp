// Setting, showing and comparing record elements in source syntax.
#include "slots.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace formlib {

// Names in skip are matched against the element's own name, before renaming. Renames are applied
// in list order to the current name, so {a, b} followed by {b, c} turns a into c.
void detail::Collect::add(const char* n, Slot::Kind k, Show sh, void* p, std::size_t size) {
  for (const char* s : skip)
    if (std::strcmp(s, n) == 0) return;
  std::string name = n;
  for (const Rename& r : renames)
    if (name == r.from) name = r.to;
  out.push_back(Slot{name, k, sh, p, size});
}

namespace {

std::string range_error(const Slot& s, long long lo, long long hi) {
  return "value of '" + s.name + "' must be " + std::to_string(lo) + ".." + std::to_string(hi);
}

// The 16 and 32 bit kinds take the signed and the unsigned range alike and keep the bit pattern:
// -1 and 65535 both store 0xFFFF in an INT16 slot.
std::string set_number(const Slot& s, long long v) {
  switch (s.kind) {
    case Slot::BYTE:
      if (v < 0 || v > 0xFF) return range_error(s, 0, 255);
      *static_cast<std::uint8_t*>(s.p) = static_cast<std::uint8_t>(v);
      return "";
    case Slot::INT16:
    case Slot::FLAGS16:
      if (v < -32768 || v > 0xFFFF) return range_error(s, -32768, 65535);
      *static_cast<std::uint16_t*>(s.p) = static_cast<std::uint16_t>(v);
      return "";
    case Slot::INT32:
      if (v < -2147483648LL || v > 0xFFFFFFFFLL) return range_error(s, -2147483648LL, 4294967295LL);
      *static_cast<std::uint32_t*>(s.p) = static_cast<std::uint32_t>(v);
      return "";
    default: return "";
  }
}

bool printable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

std::string assign(Slot& s, const Token& t) {
  switch (s.kind) {
    case Slot::BYTE:
    case Slot::INT16:
    case Slot::FLAGS16:
    case Slot::INT32:
      // A character token carries its byte value in number, so 'Y' stores 89 in a BYTE slot; the
      // wider kinds refuse it.
      if (t.kind != Token::NUMBER && !(t.kind == Token::CHAR && s.kind == Slot::BYTE))
        return "'" + s.name + "' takes a number";
      return set_number(s, t.number);
    case Slot::TEXT:
      if (!t.is_text()) return "'" + s.name + "' takes a text in quotes";
      // The size of a text counts one place beyond its characters: a size of 17 takes at most 16.
      if (t.text.size() + 1 > s.size)
        return "text of '" + s.name + "' is " + std::to_string(t.text.size()) +
               " characters, at most " + std::to_string(s.size - 1) + " fit";
      *static_cast<std::string*>(s.p) = t.text;
      return "";
    case Slot::RAW: {
      if (!t.is_text() && t.kind != Token::HEX) return "'" + s.name + "' takes a text or x\"hex\"";
      if (t.text.size() > s.size)
        return "'" + s.name + "' holds " + std::to_string(s.size) + " bytes, " +
               std::to_string(t.text.size()) + " given";
      auto* p = static_cast<std::uint8_t*>(s.p);
      // Clearing first makes a short value end in zeros, which is what lets format drop trailing
      // zeros. The length check above keeps the copy inside the slot.
      std::memset(p, 0, s.size);
      std::copy(t.text.begin(), t.text.end(), p);
      return "";
    }
  }
  return "";
}

// The inverse of Scanner::quoted. Escapes have exactly two hex digits, so a digit after one is not
// swallowed: a line feed followed by 1 becomes \x0A1 and reads back as two characters.
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (printable(c)) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out + "\"";
}

// Writes what assign reads back to the same value, so a change to the syntax of one kind has to be
// made in both.
std::string format(const Slot& s) {
  char buf[32];
  switch (s.kind) {
    case Slot::BYTE: {
      const unsigned v = *static_cast<const std::uint8_t*>(s.p);
      // The quote and the backslash are shown as the numbers 39 and 92, even when the element asks
      // for a character.
      if (s.show == Show::Char && printable(static_cast<unsigned char>(v)) && v != '\'' &&
          v != '\\')
        std::snprintf(buf, sizeof buf, "'%c'", static_cast<char>(v));
      else if (s.show == Show::Hex) std::snprintf(buf, sizeof buf, "0x%02X", v);
      else std::snprintf(buf, sizeof buf, "%u", v);
      return buf;
    }
    case Slot::INT16:
    case Slot::FLAGS16: {
      const std::uint16_t u = *static_cast<const std::uint16_t*>(s.p);
      if (s.show == Show::Hex) std::snprintf(buf, sizeof buf, "0x%04X", u);
      else std::snprintf(buf, sizeof buf, "%d", static_cast<std::int16_t>(u));
      return buf;
    }
    case Slot::INT32: {
      const std::uint32_t u = *static_cast<const std::uint32_t*>(s.p);
      if (s.show == Show::Hex) std::snprintf(buf, sizeof buf, "0x%08X", u);
      else std::snprintf(buf, sizeof buf, "%d", static_cast<std::int32_t>(u));
      return buf;
    }
    case Slot::TEXT: return quote(*static_cast<const std::string*>(s.p));
    case Slot::RAW: {
      const auto* p = static_cast<const std::uint8_t*>(s.p);
      std::size_t len = 0;
      while (len < s.size && p[len] != 0) ++len;
      bool as_text = true;
      // Text form needs printable bytes up to the first zero and nothing but zeros after it. With
      // four bytes, 41 42 00 00 gives "AB", while 41 00 42 00 has a byte after the zero and gives
      // x"410042".
      for (std::size_t i = 0; i < s.size; ++i)
        if ((i < len && !printable(p[i])) || (i >= len && p[i] != 0)) as_text = false;
      if (as_text) return quote(std::string(reinterpret_cast<const char*>(p), len));
      std::size_t n = s.size;
      while (n > 0 && p[n - 1] == 0) --n;
      std::string out = "x\"";
      for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", p[i]);
        out += buf;
      }
      return out + "\"";
    }
  }
  return "";
}

bool same_value(const Slot& a, const Slot& b) {
  if (a.kind != b.kind || a.size != b.size) return false;
  // A TEXT slot points at a std::string object and its size is a length limit, so comparing memory
  // would compare the object's insides rather than its characters.
  if (a.kind == Slot::TEXT)
    return *static_cast<const std::string*>(a.p) == *static_cast<const std::string*>(b.p);
  return std::memcmp(a.p, b.p, a.size) == 0;
}

}  // namespace formlib
