#include <cstdio>
#include <string>

#include "bfile/write_bfile.hpp"
#include "bfile/write_name_check.hpp"
#include "callbacks/callbacks.hpp"
#include "callbacks/named_form.hpp"
#include "callbacks/save_checks.hpp"
#include "callbacks/save_question.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/write_check.hpp"
#include "workfile/header_records.hpp"
#include "workfile/record_count.hpp"

namespace {

// savefrm run from the question whether to write: its write is the question's, unchecked.
bool named_in_question = false;

// The question's "Write BFILE" with no name known (a project opened with problems, or
// records saved before any header): the name is asked for in savefrm, whose own
// "Write BFILE" writes it. True when it was written there.
bool written_under_a_new_name() {
  const std::int16_t unsaved = save_trigger;
  save_trigger = 1;  // savefrm's write clears it only when it succeeds
  named_in_question = true;
  const bool shown = run_named_form("savefrm", &savefrm, sizeof savefrm, nullptr);
  named_in_question = false;
  const bool written = shown && save_trigger == 0;
  if (!written) save_trigger = unsaved;
  return written;
}

// A name that is one of the program's own files is refused before anything is written;
// the form stays up for another name. True when it was refused.
bool own_file_refused(Form* fmp, const char* name) {
  const std::string refusal = own_file_refusal(name);
  if (refusal.empty()) return false;
  report_failure(fmp, refusal.c_str());
  return true;
}

}  // namespace

std::int16_t create_bfile(Form* fmp) {
  if (refuse_without_header()) return 1;  // the form or the question stays up
  const bool in_question = fmp != nullptr && fmp->data == &sfilefrm;
  if (in_question && savefrm.out_file[0] == '\0') {
    if (!written_under_a_new_name()) return 1;  // the question stays up
    answer_save_question(SaveAnswer::Written);
    kit::sfm_nextitem(kit::NAV_QUIT, fmp);
    return -2;
  }
  if (own_file_refused(fmp, savefrm.out_file)) return 1;
  // File - Write BFILE checks the project first; with errors it asks whether to write.
  const std::optional<std::string> found = in_question || named_in_question
                                               ? ""
                                               : check_before_writing(fmp);
  if (!found) return 1;
  // The closing line carries the job code the header record holds, not what the header
  // form shows (a code keyed there and dropped by Esc was never saved).
  const std::string job_code = header_job_code(tempf);
  const BfileResult result = write_bfile(tempf, savefrm.out_file, job_code.c_str());
  if (!result.ok) {
    // The old BFILE is untouched and the changes still count as unsaved; the form stays up
    // so that another name can be given (or, in the question, another way out chosen).
    report_failure(fmp, result.error.c_str());
    return 1;
  }
  save_trigger = 0;
  answer_save_question(SaveAnswer::Written);
  kit::fm_saved(fmp);
  // Its lines: one for each record and the closing line.
  char text[200];
  std::snprintf(text, sizeof text, "bfile has been created at this time: %s, %ld lines%s",
                savefrm.out_file, record_count(tempf) + 1, found->c_str());
  status_message(fmp, text, LineBack::UntilNextKey);
  kit::sfm_nextitem(kit::NAV_QUIT, fmp);
  return -2;
}
