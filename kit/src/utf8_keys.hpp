#pragma once
// The reading of the bytes of one typed character in a UTF-8 locale.
#include <functional>
#include <string>

namespace kit {

struct CharRead {
  int key;                     // the character's code point, or K_NONE: no UTF-8 (beep)
  std::string left_over = {};  // bytes read that belong to what comes next
};

// Reads the rest of the character whose first byte is `first` (0x80 or above). `next` is as
// for read_escape; the bytes after the first get `rest_wait_ms` each. A byte that cannot
// begin a character, a sequence broken by a byte that cannot continue it (which is left
// over), an overlong form, a surrogate, a code beyond Unicode and a sequence cut short are
// each K_NONE, with the continuation bytes that came with them.
CharRead read_utf8_key(int first, const std::function<int(int)>& next, int rest_wait_ms);

}  // namespace kit
