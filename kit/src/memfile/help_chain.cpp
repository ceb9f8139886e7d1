#include <string>

#include "kit/memfile.hpp"
#include "memfile/help.hpp"
#include "memfile/mf_selection.hpp"

namespace kit {

std::vector<std::string> help_lines(const std::vector<std::string_view>& chain, MFile* help) {
  std::vector<std::string> lines;
  for (std::string_view text : chain) {
    if (text.empty()) continue;
    if (text.front() != MF_KWD_CHAR) return {std::string(text)};
    if (section_lines(help, std::string(text), lines)) return lines;
  }
  return {NO_HELP_TEXT};
}

}  // namespace kit
