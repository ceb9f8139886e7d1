#pragma once
// One run of the kit: started on a terminal when made, ended when it goes.
#include <memory>

#include "kit/screen.hpp"
#include "kit/terminal.hpp"

namespace kit {

class Session {
 public:
  // Starts the kit on `terminal`; without one, on the real terminal (a CursesTerminal).
  // A kit already running is ended first. See started() for the outcome.
  explicit Session(std::unique_ptr<Terminal> terminal = nullptr);
  // Ends the kit (kit_exit), unless end() did already.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // False after a failed start; the terminal has then been given back.
  bool started() const { return started_; }
  // The terminal the kit runs on (null when the start failed before the terminal was taken).
  Terminal* terminal() const { return terminal_; }
  Screen& screen() const;
  // Ends the kit now.
  void end();

 private:
  Terminal* terminal_ = nullptr;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace kit
