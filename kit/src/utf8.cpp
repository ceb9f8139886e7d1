/*
 * Converts between code points and UTF-8, for text in memory and for bytes typed one at a time.
 * The two decoders treat bad input differently: utf8_next falls back to code page 437 for a single
 * byte and carries on, while read_utf8_key yields no key and hands back a byte that may begin the
 * next one.
 */
#include <string>
#include <string_view>

#include "kit/borders.hpp"
#include "kit/keys.hpp"
#include "kit/terminal.hpp"
#include "utf8_keys.hpp"

namespace kit {

std::string utf8_encode(char32_t ch) {
  std::string out;
  // Surrogates and values past U+10FFFF have no UTF-8 form and become the replacement character.
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    // U+00E9 gives 0xC3 from its upper bits and 0xA9 from its low six.
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
  return out;
}

// Needs pos < text.size(), as the first byte is read unchecked. Each path moves pos forward, by
// the whole character or by one byte.
char32_t utf8_next(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  int len = 0;
  char32_t ch = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    ch = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    ch = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    ch = b0 & 0x07;
  }
  // Reached with len 0 for a stray continuation byte, 0xC0, 0xC1 or anything above 0xF4, and also
  // when the text ends inside a character.
  if (len == 0 || pos + static_cast<std::size_t>(len) > text.size()) {
    ++pos;
    return cp437_to_unicode(b0);
  }
  for (int i = 1; i < len; ++i) {
    const unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) {
      // Only the first byte is used up, so the byte that broke the sequence is decoded afresh on
      // the next call.
      ++pos;
      return cp437_to_unicode(b0);
    }
    ch = (ch << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are not UTF-8.
  const char32_t min = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
  // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and is refused here.
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return cp437_to_unicode(b0);
  }
  pos += static_cast<std::size_t>(len);
  return ch;
}

}  // namespace kit

namespace kit {

namespace {

bool is_continuation(int b) { return b >= 0x80 && b <= 0xBF; }

// Drops the continuation bytes that came at once with a broken sequence; the first other
// byte is left over.
CharRead drop_rest(const std::function<int(int)>& next) {
  for (;;) {
    // A wait of 0 takes only what has already arrived; a key typed later is not swallowed.
    const int b = next(0);
    if (b < 0) return {K_NONE, {}};
    if (!is_continuation(b)) return {K_NONE, std::string(1, static_cast<char>(b))};
  }
}

}  // namespace

// For E2 82 AC the first byte gives 2, the second makes it 0x82 and the third 0x20AC, the euro
// sign.
CharRead read_utf8_key(int first, const std::function<int(int)>& next, int rest_wait_ms) {
  // The length a first byte announces, and the range of the second byte that keeps the
  // character from being overlong, a surrogate or beyond U+10FFFF.
  int more = 0;
  int low = 0x80, high = 0xBF;
  char32_t ch = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    more = 1;
    ch = static_cast<char32_t>(first & 0x1F);
  } else if (first >= 0xE0 && first <= 0xEF) {
    more = 2;
    ch = static_cast<char32_t>(first & 0x0F);
    // E0 80 would begin an overlong form, so the second byte must be at least 0xA0.
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    more = 3;
    ch = static_cast<char32_t>(first & 0x07);
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return drop_rest(next);
  }
  for (int i = 0; i < more; ++i) {
    const int b = next(rest_wait_ms);
    if (b < 0) return {K_NONE, {}};  // cut
    if (b < low || b > high) {
      // A continuation byte outside the range still belongs to the broken character and goes with
      // it; any other byte, such as a letter, is returned to be read as a key.
      if (is_continuation(b)) return drop_rest(next);
      return {K_NONE, std::string(1, static_cast<char>(b))};
    }
    ch = (ch << 6) | static_cast<char32_t>(b & 0x3F);
    // The narrower range applies to the second byte only.
    low = 0x80;
    high = 0xBF;
  }
  return {static_cast<int>(ch), {}};
}

}  // namespace kit
