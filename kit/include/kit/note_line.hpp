#pragma once
// A note on the screen's last row until the next key: what the program has just done, said
// where the user sees it, also when the form it was done in has gone.
#include <string>
#include <string_view>

namespace kit {

// Shows `text` (cut to the screen's width) in the message attribute the next time the
// keyboard is read, over whatever stands on that row, and takes it down with the next key,
// which is then handled as usual. A later note replaces one not yet taken down.
void note_until_key(std::string_view text);

// The note waiting or shown; empty: none.
const std::string& note_text();

}  // namespace kit
