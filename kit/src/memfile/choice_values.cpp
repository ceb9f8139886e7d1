#include <string>

#include "memfile/choice.hpp"
#include "memfile/mf_selection.hpp"

namespace kit {

std::string fit_choice(std::string_view line, int width) {
  if (width <= 0) return {};
  std::string out(line.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::vector<std::string> choice_values(MFile* mf, std::string_view section) {
  std::vector<std::string> lines;
  section_lines(mf, std::string(section), lines);
  return lines;
}

}  // namespace kit
