#pragma once
// The keyboard loop of a menu: the stack of open levels, from the top menu to the innermost
// pull-down, and what keys, clicks and item results do to it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "menu/menu_level.hpp"

namespace kit {

class MenuRun {
 public:
  explicit MenuRun(Form* top) : top_(top) {}
  // Runs until every level has closed; returns MN_CLOSED.
  std::int16_t run(int start_item);

 private:
  MenuLevel& inner() { return levels_.back(); }
  bool is_open(const Form* menu) const;

  void open(Form* menu, int start_item);
  void open_pulldown();  // of the innermost level's highlighted item
  void close_inner();
  void close_to(std::size_t depth);  // keeps the `depth` outermost levels
  void highlight(std::size_t level, int index);

  void on_key(int key);
  void on_side(int step);  // Left (-1) or Right (+1)
  void on_click();
  void select();  // the innermost level's highlighted item
  void after_result(int result);
  void help();
  void redraw();

  Form* top_;
  std::vector<MenuLevel> levels_;
};

}  // namespace kit
