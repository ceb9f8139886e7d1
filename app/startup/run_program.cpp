#include "startup/run_program.hpp"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "callbacks/leave_question.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/memfile.hpp"
#include "kit/menu.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "program/handles.hpp"
#include "program/state.hpp"
#include "startup/bar_note.hpp"
#include "startup/farewell.hpp"
#include "startup/folder_claim.hpp"
#include "startup/home_screen.hpp"
#include "startup/notice.hpp"
#include "startup/recovery.hpp"
#include "startup/resource_files.hpp"
#include "startup/scratch_files.hpp"
#include "startup/working_file_lost.hpp"
#include "workfile/program_files.hpp"
#include "workfile/rollback_journal.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_lock.hpp"

namespace {

// Runs in `folder` and goes back to where it was at the end of its scope.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) {
    std::error_code error;
    previous_ = std::filesystem::current_path(error);
    std::filesystem::current_path(folder, error);
    ok_ = !error;
  }
  ~InFolder() {
    std::error_code ignored;
    if (ok_) std::filesystem::current_path(previous_, ignored);
  }
  bool ok() const { return ok_; }

 private:
  std::filesystem::path previous_;
  bool ok_ = false;
};

void say(const std::string& text) { std::fprintf(stderr, "merido: %s\n", text.c_str()); }

std::tm local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The menu run, from the choice lists to the closed library. Returns what kept the menu
// from running, or "" after a normal run.
std::string run_menu(int rowq, int colq) {
  // A file that could not be measured has been reported already; making a memory file of no
  // columns for it would only add a second, puzzling report.
  const std::string clist = resource_file(CHOICE_LISTS_NAME);
  kit::mf_size(clist.c_str(), &rowq, &colq);
  clist_mfp = colq > 0 ? kit::mf_def(rowq, colq) : nullptr;
  if (clist_mfp == nullptr) return "the choice lists clist.txt are missing, unreadable or empty";
  kit::mf_rd(clist.c_str(), clist_mfp);
  for (int row = 0; row < DFORMS_ROWS - 1; ++row) dforms[row].clist_mfp = clist_mfp;

  std::string failure;
  dlibp = kit::dl_open(resource_file(FORM_LIBRARY_NAME).c_str());
  if (dlibp == nullptr) {
    failure = "the form library merido.vvd cannot be opened";
  } else {
    kit::_dllocking = 0;
    kit::Form* menu = kit::dl_mnget("gps_menu", 1, merido, dforms, dlibp);
    if (menu != nullptr) {
      // Ctrl-C in any form or menu does what File Quit does.
      kit::set_interrupt_action(quit_gps_func);
      kit::set_leave_question(ask_before_leaving);
      kit::set_bar_note(project_bar_note);
      kit::set_ascii_only_reason("the BFILE holds ASCII letters");
      kit::set_menu_backdrop(draw_home_screen);
      kit::mn_proc(0, menu);
      kit::set_menu_backdrop(nullptr);
      kit::set_bar_note(nullptr);
      kit::set_leave_question(nullptr);
      kit::set_interrupt_action(nullptr);
      kit::fm_free(menu);
    } else {
      failure = "the main menu gps_menu cannot be loaded from merido.vvd";
    }
    kit::dl_close(dlibp);
    dlibp = nullptr;
  }
  for (int row = 0; row < DFORMS_ROWS - 1; ++row) dforms[row].clist_mfp = nullptr;
  kit::mf_free(clist_mfp);
  clist_mfp = nullptr;
  return failure;
}

}  // namespace

int run_program(const std::filesystem::path& folder) {
  InFolder in_folder(folder);
  if (!in_folder.ok()) {
    say("cannot change to the folder " + folder.string());
    return 1;
  }
  kit::kit_set_program_name("merido");
  reset_program_state();
  // Nothing in the folder is looked at before this run holds it.
  const WorkingFileLockHeld lock_released;
  const FolderClaim claim = claim_folder();
  if (!claim.refusal.empty()) {
    say(claim.refusal);
    return 1;
  }
  kit::MFile* help_mfp = nullptr;
  if (!kit::kit_init()) {
    if (!claim.run_before_cut) mark_run_ended();
    say("the screen cannot be started");
    return 1;
  }
  kit::vs_clr();
  // A change cut short by the end of the last run is undone before anything reads temp.
  if (const std::string cut = roll_back_cut_change(WORKING_FILE_NAME); !cut.empty()) {
    kit::kit_exit();
    say(cut);
    return 1;
  }
  const std::vector<std::string> scratch_notice = scratch_message(remove_scratch_files());
  // What a run that did not end left in the working file is kept before it is emptied. When
  // it cannot be kept the program does not run: a new working file would destroy it.
  const Recovery recovery = claim.run_before_cut
                                ? keep_left_records(WORKING_FILE_NAME, local_time_now())
                                : Recovery{};
  std::vector<std::string> notice = recovery_message(recovery);
  notice.insert(notice.end(), scratch_notice.begin(), scratch_notice.end());
  if (recovery.outcome == Recovery::Outcome::Failed) {
    show_disclaimer(kit::wn_def(1, 0, 23, 80, kit::LA_WINDOW, kit::_bdr_dln));
    notice_popup(notice);
    kit::kit_exit();
    for (const std::string& line : notice) say(line);
    return 1;
  }
  if (!create_working_file()) {
    const std::string text = working_file_lost_text();
    if (!claim.run_before_cut) mark_run_ended();  // temp holds what it held: no run to recover
    kit::kit_exit();
    say(text);
    return 1;
  }
  century[0] = century[1] = '\0';

  show_disclaimer(kit::wn_def(1, 0, 23, 80, kit::LA_WINDOW, kit::_bdr_dln));
  win = kit::wn_def(1, 0, 23, 80, kit::LA_BACKGROUND, nullptr);
  if (win != nullptr) win->up();
  if (!notice.empty()) notice_popup(notice);

  int rowq = 0;
  int colq = 0;
  // A help file that is missing or empty has no lines to load (the kit reports the missing
  // one itself); the program goes on without field help.
  const std::string help = resource_file(HELP_FILE_NAME);
  if (kit::mf_size(help.c_str(), &rowq, &colq) > 0 && rowq > 0)
    help_mfp = kit::help_mf(help.c_str(), rowq);

  const std::string failure = run_menu(rowq, colq);

  if (help_mfp != nullptr) kit::mf_free(help_mfp);
  if (win != nullptr) win->down();
  kit::wn_free(win);
  win = nullptr;
  kit::kit_exit();
  if (tempf != nullptr) std::fclose(tempf);
  tempf = nullptr;
  mark_run_ended();
  print_farewell();
  if (!failure.empty()) say(failure + "; the program ends");
  return 1;
}
