#include "views/write_check.hpp"

#include <memory>

#include "callbacks/callbacks.hpp"
#include "check/finding.hpp"
#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"
#include "program/state.hpp"
#include "views/working_file_check.hpp"
#include "workfile/record_count.hpp"

namespace {

enum class Answer { Check, Write, Back };
Answer answer = Answer::Back;

std::int16_t answer_check(kit::Form*) {
  answer = Answer::Check;
  return 0;
}
std::int16_t answer_write(kit::Form*) {
  answer = Answer::Write;
  return 0;
}
std::int16_t answer_back(kit::Form*) {
  answer = Answer::Back;
  return 0;
}

void add_button(kit::Form* form, int col, const char* label, kit::Callback act) {
  kit::Field* button = kit::pb_def(3, col, label, act, form);
  if (button != nullptr) button->selch_pos = 1;  // the label's first letter, after its blank
}

Answer ask(const FindingCounts& counts) {
  std::unique_ptr<kit::Form, kit::FormFree> form(
      kit::fm_def(9, 18, 7, 44, kit::LA_FORM, kit::_bdr_dln));
  if (!form) return Answer::Back;
  kit::sw_title(" Write the BFILE? ", kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  const std::string found = std::to_string(counts.errors) +
                            (counts.errors == 1 ? " error found" : " errors found");
  form->texts.push_back({1, 4, found, kit::LA_FORM, 0, false});
  add_button(form.get(), 4, " Check ", answer_check);
  add_button(form.get(), 14, " Write anyway ", answer_write);
  add_button(form.get(), 31, " Back ", answer_back);
  answer = Answer::Back;  // Esc leaves the question with nothing chosen
  kit::fm_proc(0, form.get());
  return answer;
}

// ", 2 errors, 3 warnings, 1 note", naming only what was found.
std::string found_text(const FindingCounts& counts) {
  std::string text;
  const auto add = [&text](int n, const char* one, const char* many) {
    if (n > 0) text += ", " + std::to_string(n) + " " + (n == 1 ? one : many);
  };
  add(counts.errors, "error", "errors");
  add(counts.warnings, "warning", "warnings");
  add(counts.notes, "note", "notes");
  return text;
}

}  // namespace

std::optional<std::string> check_before_writing(kit::Form* fmp) {
  // An empty working file is not written at all, as the write says.
  if (record_count(tempf) <= 0) return std::string();
  const auto findings = check_working_file(tempf);
  // A working file that cannot be read cannot be written either: the write says why.
  if (!findings) return std::string();
  const FindingCounts counts = count_findings(*findings);
  if (counts.errors > 0) {
    switch (ask(counts)) {
      case Answer::Check: check_func(fmp); return std::nullopt;
      case Answer::Back: return std::nullopt;
      case Answer::Write: break;
    }
  }
  return found_text(counts);
}
