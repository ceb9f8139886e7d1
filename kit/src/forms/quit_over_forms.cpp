#include "forms/quit_over_forms.hpp"

#include "forms/form_loop.hpp"
#include "kit/form_proc.hpp"
#include "kit/note_line.hpp"

namespace kit {

namespace {

bool g_under_way = false;
bool g_asking = false;
// Esc handed on since a form was last left or asked: a key reader that takes Esc without
// leaving (a key filter, say) must not be sent Esc for ever.
int g_escapes_without_progress = 0;
constexpr int ESCAPES_BEFORE_GIVING_UP = 8;

bool form_with_changes_open() {
  for (Form* fm : running_forms())
    if (saves(*fm) && fm_changed(fm)) return true;
  return false;
}

}  // namespace

bool begin_quit_over_forms() {
  if (g_asking) return true;  // Ctrl-C on the question itself is its Esc: Back
  if (!form_with_changes_open()) return false;
  g_under_way = true;
  g_escapes_without_progress = 1;
  return true;
}

QuitStep next_quit_step() {
  if (!g_under_way || g_asking || note_takes_key()) return QuitStep::None;
  if (!form_with_changes_open()) {
    g_under_way = false;
    return QuitStep::Quit;
  }
  if (++g_escapes_without_progress > ESCAPES_BEFORE_GIVING_UP) {
    g_under_way = false;
    return QuitStep::None;
  }
  return QuitStep::LeaveForm;
}

void use_quit_over_forms() { set_quit_over_forms({begin_quit_over_forms, next_quit_step}); }

void quit_question_asked() { g_asking = true; }

void quit_question_answered(bool left) {
  g_asking = false;
  g_escapes_without_progress = 0;
  if (!left) g_under_way = false;
}

}  // namespace kit
