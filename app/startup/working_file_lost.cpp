/*
 * Turns errno into the message about temp and ends the program with it.
 */
#include "startup/working_file_lost.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/kit.hpp"
#include "program/messages.hpp"

const char* working_file_lost_text() {
  static std::string text;
  text = std::string("The working file temp cannot be created: ") + std::strerror(errno);
  return text.c_str();
}

void end_working_file_lost() {
  // Taken first, while errno still holds the reason: the pop-up and kit_exit may change it.
  const std::string text = working_file_lost_text();
  if (kit::kit_running()) error_popup(text.c_str());
  kit::kit_exit();
  std::fprintf(stderr, "merido: %s\n", text.c_str());
  std::exit(1);
}
