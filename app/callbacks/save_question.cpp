/*
 * Runs the question form and hands back what its buttons recorded meanwhile, through two variables
 * shared by both functions.
 */
#include "callbacks/save_question.hpp"

#include "callbacks/named_form.hpp"
#include "program/state.hpp"

namespace {
SaveAnswer answer = SaveAnswer::Back;
bool running = false;
}  // namespace

SaveAnswer ask_to_write_bfile() {
  // Back stands unless a button replaces it, so Esc needs no call.
  answer = SaveAnswer::Back;
  running = true;
  const bool shown = run_named_form("sfilefrm", &sfilefrm, sizeof sfilefrm, nullptr);
  running = false;
  return shown ? answer : SaveAnswer::Left;
}

void answer_save_question(SaveAnswer given) {
  if (running) answer = given;
}
