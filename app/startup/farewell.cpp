/*
 * Holds one text between the two calls; printing clears it, so a second print says nothing.
 */
#include "startup/farewell.hpp"

#include <cstdio>

namespace {
std::string g_farewell;
}

void say_at_end(const std::string& text) { g_farewell = text; }

void print_farewell() {
  if (g_farewell.empty()) return;
  std::printf("%s\n", g_farewell.c_str());
  std::fflush(stdout);
  g_farewell.clear();
}
