#include "forms/quit_over_forms.hpp"

#include <algorithm>
#include <span>
#include <vector>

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
// The form last handed Esc or F10: still the innermost at the next key with no question
// asked, it refused to be left (a value it holds that it cannot take, say), and the quit
// ends there, the form showing why.
const Form* g_handed = nullptr;

// The forms from the first that saves on: a form run from within one that saves (the
// weather form of the occupation, say) holds that one's values too.
std::span<Form* const> forms_that_hold_values() {
  const std::vector<Form*>& forms = running_forms();
  const auto first = std::find_if(forms.begin(), forms.end(), [](Form* fm) { return saves(*fm); });
  return {first, forms.end()};
}

bool form_with_changes_open() {
  const auto forms = forms_that_hold_values();
  return std::any_of(forms.begin(), forms.end(), [](Form* fm) { return fm_changed(fm); });
}

// How the innermost form is left: one that saves by Esc and its question; one run from
// within it by F10, which keeps the value being typed (Esc would drop it).
QuitStep leave_innermost() {
  const auto forms = forms_that_hold_values();
  g_handed = forms.empty() ? nullptr : forms.back();
  if (!forms.empty() && !saves(*forms.back()) && fm_changed(forms.back()))
    return QuitStep::KeepForm;
  return QuitStep::LeaveForm;
}

}  // namespace

QuitStep begin_quit_over_forms() {
  if (g_asking) return QuitStep::LeaveForm;  // Ctrl-C on the question itself is its Esc: Back
  if (!form_with_changes_open()) return QuitStep::None;
  g_under_way = true;
  g_escapes_without_progress = 1;
  return leave_innermost();
}

QuitStep next_quit_step() {
  if (!g_under_way || g_asking || note_takes_key()) return QuitStep::None;
  if (g_handed != nullptr && !running_forms().empty() && running_forms().back() == g_handed) {
    g_under_way = false;
    g_handed = nullptr;
    return QuitStep::None;
  }
  if (!form_with_changes_open()) {
    g_under_way = false;
    return QuitStep::Quit;
  }
  if (++g_escapes_without_progress > ESCAPES_BEFORE_GIVING_UP) {
    g_under_way = false;
    return QuitStep::None;
  }
  return leave_innermost();
}

void use_quit_over_forms() { set_quit_over_forms({begin_quit_over_forms, next_quit_step}); }

void quit_question_asked() { g_asking = true; }

void quit_question_answered(bool left) {
  g_asking = false;
  g_handed = nullptr;
  g_escapes_without_progress = 0;
  if (!left) g_under_way = false;
}

}  // namespace kit
