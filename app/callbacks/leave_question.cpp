/*
 * Builds a small form with three buttons at run time, runs it and tells the caller which button
 * was taken. The button callbacks return only a number to the kit, so each leaves its choice in
 * the shared variable answer, which ask_before_leaving reads after fm_proc has returned. The
 * variable outlives a question, so it is set back before each run.
 */
#include "callbacks/leave_question.hpp"

#include <memory>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"

namespace {

kit::LeaveAnswer answer = kit::LeaveAnswer::Back;

std::int16_t answer_save(kit::Form*) {
  answer = kit::LeaveAnswer::Save;
  return 0;
}

std::int16_t answer_leave(kit::Form*) {
  answer = kit::LeaveAnswer::Leave;
  return 0;
}

std::int16_t answer_back(kit::Form*) {
  answer = kit::LeaveAnswer::Back;
  return 0;
}

void add_button(kit::Form* form, int col, const char* label, kit::Callback act) {
  kit::Field* button = kit::pb_def(3, col, label, act, form);
  if (button != nullptr) button->selch_pos = 1;  // the label's first letter, after its blank
}

}  // namespace

kit::LeaveAnswer ask_before_leaving(kit::Form*) {
  std::unique_ptr<kit::Form, kit::FormFree> form(
      kit::fm_def(9, 14, 7, 52, kit::LA_FORM, kit::_bdr_dln));
  // With no form to ask on, Back is the answer that gives up no changes.
  if (!form) return kit::LeaveAnswer::Back;
  kit::sw_title(" Leave the form? ", kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  form->texts.push_back(
      {1, 5, "What was changed here has not been saved.", kit::LA_FORM, 0, false});
  add_button(form.get(), 5, " Save ", answer_save);
  add_button(form.get(), 14, " Leave without saving ", answer_leave);
  add_button(form.get(), 39, " Back ", answer_back);
  answer = kit::LeaveAnswer::Back;  // Esc leaves the question with nothing chosen
  kit::fm_proc(0, form.get());
  return answer;
}
