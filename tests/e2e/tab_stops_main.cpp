// tab_stops LIB.vvd FORM — prints the items of the form FORM of the form library that Tab
// stops at, one a line in the order Tab moves through them, for the end-to-end scripts that
// reach a field by its name. Exit status 1, and why on standard error, when the library or
// the form does not load.
#include <cstdio>
#include <string>
#include <vector>

#include "form_tab_stops.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tab_stops LIB.vvd FORM\n");
    return 2;
  }
  std::vector<std::string> stops;
  std::string why;
  if (!tab_stops::read(argv[1], argv[2], stops, why)) {
    std::fprintf(stderr, "tab_stops: %s\n", why.c_str());
    return 1;
  }
  for (const std::string& name : stops) std::printf("%s\n", name.c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
