#pragma once
// Whole-screen goldens: the 80 x 25 characters and attributes of the scripted terminal and
// its cursor, kept as text files under tests/golden/screens/ and compared cell by cell.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kit/attributes.hpp"
#include "kit/screen.hpp"
#include "kit/terminal.hpp"

namespace golden {

struct Shot {
  std::array<std::array<char32_t, kit::SCREEN_COLS>, kit::SCREEN_ROWS> ch{};
  std::array<std::array<kit::Attr, kit::SCREEN_COLS>, kit::SCREEN_ROWS> att{};
  kit::CursorState cursor;  // row and column count only when visible
};

// What the terminal shows now (the caller has flushed the screen).
Shot take(const kit::ScriptTerminal& term);

// The golden file's text: a heading, the cursor, the text rows, the attribute map and its
// legend. `about` says in a line what the screen is.
std::string format(const Shot& shot, std::string_view about);
// The shot a golden file's text holds, or nothing when it is not one; `why` says where.
std::optional<Shot> parse(std::string_view text, std::string& why);

// Every difference, one line per cell (at most `limit`), then the differing rows side by
// side; "" when the shots are the same.
std::string diff(const Shot& expected, const Shot& actual, int limit = 40);

// "lightgrey on blue"
std::string describe(kit::Attr att);

// Compares `actual` with tests/golden/screens/<name>.txt and fails the calling test with
// the diff when they differ. With MERIDO_UPDATE_GOLDENS=1 in the environment the file is
// rewritten instead (and the test says so).
void expect_screen(const std::string& name, const Shot& actual, std::string_view about);

}  // namespace golden
