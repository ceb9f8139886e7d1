/*
 * Runs a small form with two push buttons and returns the user's choice. The button callbacks
 * leave their answer in the shared flag `deleted`, which ask_to_delete() clears before fm_proc and
 * reads after it.
 */
#include "views/delete_question.hpp"

#include <algorithm>
#include <memory>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"

namespace {

bool deleted = false;

std::int16_t answer_delete(kit::Form*) {
  deleted = true;
  return 0;
}

std::int16_t answer_back(kit::Form*) {
  deleted = false;
  return 0;
}

void add_button(kit::Form* form, int col, const char* label, kit::Callback act) {
  kit::Field* button = kit::pb_def(4, col, label, act, form);
  if (button != nullptr) button->selch_pos = 1;  // the label's first letter, after its blank
}

}  // namespace

bool ask_to_delete(const std::string& question, const std::string& note) {
  // Six columns more than the longer text, but within 30 to 78 so that the box fits on 80 columns:
  // a question of 40 characters gives width 46, starting at column 17.
  const int width = std::clamp(static_cast<int>(std::max(question.size(), note.size())) + 6, 30,
                               78);
  std::unique_ptr<kit::Form, kit::FormFree> form(
      kit::fm_def(9, (80 - width) / 2, 7, width, kit::LA_FORM, kit::_bdr_dln));
  // With no form the question cannot be put, and the answer is the same as Back.
  if (!form) return false;
  kit::sw_title(" Delete? ", kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  form->texts.push_back({1, 2, question, kit::LA_FORM, 0, false});
  if (!note.empty()) form->texts.push_back({2, 2, note, kit::LA_FORM, 0, false});
  add_button(form.get(), 2, " Delete ", answer_delete);
  add_button(form.get(), 12, " Back ", answer_back);
  deleted = false;  // Esc leaves the question with nothing chosen
  kit::fm_proc(0, form.get());
  return deleted;
}
