#pragma once
// Help: the chain of help texts behind the help key, and the help window.
//
// Each help text of the chain is tried in turn. A text starting with "*" is a help keyword,
// the name of a section of the kit's help file (help_file()); when that section is found
// its lines are the help. An empty text, or a keyword whose section is not found or for
// which there is no help file, passes on to the next text. Any other text is the help as it
// stands. When the chain is used up the help is "No help available".
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct MFile;
struct Window;

// The default help keywords of a data form, a menu and a scrollable region.
inline constexpr const char* DATA_HELP_KWD = "*DATA HELP";
inline constexpr const char* MENU_HELP_KWD = "*MENU HELP";
inline constexpr const char* SCROLL_HELP_KWD = "*SCROLL HELP";

inline constexpr const char* NO_HELP_TEXT = "No help available";
inline constexpr const char* HELP_SCROLL_MSG = "Use cursor pad keys to scroll through help text";
inline constexpr const char* HELP_EXIT_MSG =
    "Press the <ENTER> key or <ESC> key to exit help and continue";

// The help window: six rows across the whole screen, its top on the seventh row from the
// bottom, with a single-line border.
constexpr int HELP_WN_ROWS = 6;
constexpr int HELP_WN_ROW = 25 - 7;

// The lines the chain gives, looked up in `help` (the help file's selection is as before
// afterwards).
std::vector<std::string> help_lines(const std::vector<std::string_view>& chain, MFile* help);

// Shows the help of the chain from the kit's help file in the help window and scrolls it
// with the cursor keys, Page Up/Down, Home/End and the mouse wheel until Enter or Esc. The
// message line `msg_wnp` (when null or not on screen: the screen's last row) says how to go
// on meanwhile and shows again what it held afterwards.
void show_help(const std::vector<std::string_view>& chain, Window* msg_wnp);

}  // namespace kit
