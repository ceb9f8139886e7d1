#pragma once
// Runs operations of a user through the program's callbacks on a scripted terminal, with
// the working file "temp" in the current directory, and keeps the model of the project
// beside it. After every operation the working file is checked against the shape every
// working file must keep and against the model.
#include <map>
#include <string>

#include "kit/form.hpp"
#include "kit/terminal.hpp"
#include "project_model.hpp"
#include "project_ops.hpp"

namespace model {

class ProjectDriver {
 public:
  // The kit must be up and the current directory a scratch folder. `form` is the form the
  // callbacks run on (it must have a message window); `terminal` takes the keys of the
  // forms the callbacks run themselves (the station list, the question before a project
  // is left).
  ProjectDriver(kit::Form* form, kit::ScriptTerminal* terminal);

  // Starts afresh: the program's state cleared, "temp" created empty, the model empty.
  // False when the working file cannot be created.
  bool restart();

  // Runs the operation; an empty text when the program did what the model says, else what
  // differed. An operation whose precondition the model does not meet (a BFILE never
  // written, a key that another occupation holds) is passed over and counts as done.
  std::string run(const Op& op);

  // The working file against the shape and the model; empty when both hold.
  std::string check() const;

  const Project& project() const { return project_; }
  // The BFILE the project must give: its records numbered from 10 and the closing line
  // with the job code of its header record (none without one).
  static std::string bfile_text(const Project& project);
  // How many operations were passed over for their precondition.
  long skipped() const { return skipped_; }
  // The longest save_data call of the last operation, in seconds.
  double last_save_seconds() const { return last_save_seconds_; }

 private:
  std::string run_header(const Op& op);
  std::string run_occupation(const Op& op);
  std::string save_occupation(const OccupationTyping& typing);
  std::string run_receiver(const Op& op);
  std::string run_sort(const Op& op);
  std::string run_list();
  std::string run_remove(const Op& op);
  std::string run_renumber(const Op& op);
  std::string run_write(const Op& op);
  std::string run_open(const Op& op);
  std::string run_new_project();
  std::string run_go_back();
  std::string leave_project();

  // What b_file, weathrfm, rec_exists and the keys of the save must hold after the
  // retrieval of the key.
  void expect_retrieval(const Op& op);
  std::string compare_form() const;
  bool key_is_free(int at, const B_FILE& form) const;
  std::string shown_error() const;

  kit::Form* form_;
  kit::ScriptTerminal* terminal_;
  Project project_;
  B_FILE form_state_{};                           // what b_file must hold
  WEATHRFM weather_state_{};                      // what weathrfm must hold
  INSTRFRM receiver_state_{};                     // what instrfrm must hold
  NWPRJFRM header_state_{};                       // what nwprjfrm must hold
  std::string century_state_;                     // what century must hold
  std::string old_date_state_, old_start_state_;  // the keys a save finds its group by
  bool expect_rec_exists_ = false;
  int expect_save_trigger_ = 0;
  std::map<std::string, Project> written_;  // the BFILEs written, by name
  long skipped_ = 0;
  double last_save_seconds_ = 0;
};

}  // namespace model
