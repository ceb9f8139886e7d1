#include "startup/notice.hpp"

#include <algorithm>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"

namespace {

constexpr std::size_t INNER_MAX = 76;

// The line in rows of at most INNER_MAX characters, broken after a blank where there is one.
void wrap_into(std::vector<std::string>& rows, std::string_view line) {
  while (line.size() > INNER_MAX) {
    const std::size_t blank = line.find_last_of(' ', INNER_MAX);
    const std::size_t cut = blank == std::string_view::npos || blank == 0 ? INNER_MAX : blank;
    rows.emplace_back(line.substr(0, cut));
    line.remove_prefix(cut);
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  }
  rows.emplace_back(line);
}

}  // namespace

void notice_popup(const std::vector<std::string>& lines) {
  constexpr const char* prompt = "Press any key to continue";
  std::vector<std::string> rows;
  for (const std::string& line : lines) wrap_into(rows, line);
  std::size_t inner = std::char_traits<char>::length(prompt);
  for (const std::string& row : rows) inner = std::max(inner, row.size());
  const int width = static_cast<int>(inner) + 4;
  // The rows, a blank row, the prompt, and the border.
  const int height = std::min(static_cast<int>(rows.size()) + 4, 23);
  kit::Window* w = kit::wn_def(12 - height / 2, (80 - width) / 2, height, width, kit::LA_ERROR,
                               kit::_bdr_sln);
  if (w == nullptr) return;
  w->up();
  int row = 0;
  for (const std::string& text : rows) {
    if (row + 4 > height) break;  // more than the screen holds: the prompt still shows
    w->put_text(row++, 1, text);
  }
  w->put_text(row + 1, 1, prompt);
  kit::beep();
  kit::ki();
  kit::wn_free(w);
}
