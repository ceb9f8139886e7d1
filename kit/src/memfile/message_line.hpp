#pragma once
// A message shown on a form's message line while the help or choice window is up; what
// the line held comes back afterwards. Without a message line on screen the message goes
// on a window of its own over the screen's last row.
#include <string_view>
#include <vector>

#include "kit/window.hpp"

namespace kit {

class MessageLine {
 public:
  MessageLine(Window* msg_wnp, std::string_view text);
  ~MessageLine();
  MessageLine(const MessageLine&) = delete;
  MessageLine& operator=(const MessageLine&) = delete;

  void show(std::string_view text);

 private:
  Window* wnp_ = nullptr;
  bool own_ = false;
  std::vector<WCell> saved_;
};

}  // namespace kit
