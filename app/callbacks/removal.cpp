// Finding and correcting: Occupation - List and Remove, Receiver - Remove, Stations -
// Renumber. Every deletion and renumbering marks the project changed and is said on the
// last row with its figures.
#include <cstdio>
#include <cstring>
#include <string>

#include "callbacks/callbacks.hpp"
#include "callbacks/named_form.hpp"
#include "kit/form.hpp"
#include "program/handles.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/delete_question.hpp"
#include "views/occupation_list.hpp"
#include "views/value_prompt.hpp"
#include "workfile/occupation_remove.hpp"
#include "workfile/receiver_remove.hpp"
#include "workfile/station_renumber.hpp"

namespace {

constexpr const char* NOT_READ = "The working file temp could not be read";

// Zero-fills first and copies at most N - 1 characters, so the member ends with a NUL however long
// the text is: with N = 5, "00123" is kept as "0012".
template <std::size_t N>
void put(char (&member)[N], const std::string& text) {
  std::memset(member, 0, N);
  std::memcpy(member, text.data(), std::min(text.size(), N - 1));
}

// For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text is
// erased; "AB  " gives 1 and is cut from index 2.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The occupation brought into the occupation form, as the key form brings it, and the form
// run until it is left; Save rewrites it in its place.
void open_for_editing(Form* fmp, const OccupationEntry& entry) {
  // retrv_data looks the occupation up by these members of r_b_file and fills b_file from it, so
  // the key is set before that call and the form is run after it.
  r_b_file = {};
  put(r_b_file.ssn, entry.ssn);
  put(r_b_file.session, entry.session);
  put(r_b_file.date, entry.date);
  retrv_data(fmp);
  run_named_form("b_file", &b_file, sizeof b_file, clist_mfp);
}

// Asks, then deletes; true when the occupation was deleted.
bool delete_occupation(Form* fmp, const OccupationEntry& entry) {
  bool read = false;
  // Worked out before the question, because the question's note depends on station_goes;
  // remove_records then carries out this same removal.
  const OccupationRemoval removal = removal_of(tempf, entry, read);
  if (!read) {
    report_failure(fmp, NOT_READ);
    return false;
  }
  const std::string question = "Delete occupation " + entry.key() + " (" +
                               trimmed(entry.station_name) + ", " + entry.start_utc + "-" +
                               entry.end_utc + ")?";
  const std::string note = removal.station_goes
                               ? "It is the station's last: its station records go too."
                               : "";
  if (!ask_to_delete(question, note)) return false;
  if (!remove_records(tempf, removal)) {
    // The stream keeps its error flag until it is cleared, and run_list tests that flag after
    // listing again: left set, this failed write would be reported as a failed read and close the
    // list.
    std::clearerr(tempf);
    report_failure(fmp, "The occupation could not be deleted from the working file temp");
    return false;
  }
  // A non-zero save_trigger makes quit_gps_func ask about the BFILE before the program ends, so it
  // is set only once the records are gone.
  save_trigger = 1;
  char text[81];
  std::snprintf(text, sizeof text, "Occupation %s deleted: %d records", entry.key().c_str(),
                removal.records());
  status_message(fmp, text, LineBack::UntilNextKey);
  return true;
}

// The list until it is left; Enter opens the occupation for editing or, with
// `enter_deletes`, deletes it, as Del does.
std::int16_t run_list(Form* fmp, bool enter_deletes) {
  std::size_t row = 0;
  for (;;) {
    // Listed anew on every turn, since a deletion changes what the file holds; row carries the
    // last picked place over to the new list.
    const std::vector<OccupationEntry> entries = list_occupations(tempf);
    if (tempf == nullptr || std::ferror(tempf)) {
      report_failure(fmp, NOT_READ);
      return 0;
    }
    const Picked picked = choose_occupation(entries, row, true);
    row = picked.row;
    if (picked.how == Pick::Left) return 0;
    if (picked.how == Pick::Enter && !enter_deletes) {
      open_for_editing(fmp, entries[picked.row]);
      return 0;
    }
    // Reached by a delete pick, or by Enter when enter_deletes is set. Declined, failed or done,
    // the next turn lists the file again, so the result is not needed.
    delete_occupation(fmp, entries[picked.row]);
  }
}

}  // namespace

std::int16_t list_occ_func(Form* fmp) { return run_list(fmp, false); }

std::int16_t remove_occ_func(Form* fmp) { return run_list(fmp, true); }

std::int16_t remove_rcv_func(Form* fmp) {
  const auto values = ask_values(" Remove a receiver ", {{"Receiver number", "999"}}, " Remove ");
  if (!values) return 0;
  const std::string jsin = (*values)[0];
  if (!ask_to_delete("Delete receiver " + jsin + "?", "")) return 0;
  const ReceiverRemoval result = remove_receiver(tempf, jsin);
  if (!result.read) {
    std::clearerr(tempf);
    report_failure(fmp, NOT_READ);
    return 0;
  }
  char text[81];
  if (!result.users.empty()) {
    std::string users;
    // Puts a comma before each user but the first: "A" and "B" give "A, B". The snprintf below
    // cuts the message to 80 characters.
    for (const std::string& user : result.users) users += (users.empty() ? "" : ", ") + user;
    std::snprintf(text, sizeof text, "Receiver %s is used by %s: nothing deleted", jsin.c_str(),
                  users.c_str());
    report_failure(fmp, text);
    return 0;
  }
  if (result.records == 0) {
    std::snprintf(text, sizeof text, "The project holds no receiver %s", jsin.c_str());
    report_failure(fmp, text);
    return 0;
  }
  // By now the file was read, no user was found and the receiver has records, so a false removed
  // means that the deletion itself failed.
  if (!result.removed) {
    std::clearerr(tempf);
    report_failure(fmp, "The receiver could not be deleted from the working file temp");
    return 0;
  }
  save_trigger = 1;
  std::snprintf(text, sizeof text, "Receiver %s deleted: %d records", jsin.c_str(), result.records);
  status_message(fmp, text, LineBack::UntilNextKey);
  return 0;
}

std::int16_t renumber_func(Form* fmp) {
  const auto values = ask_values(" Renumber a station ",
                                 {{"Station serial no. (SSN)", "9999"}, {"New SSN", "9999"}},
                                 " Renumber ");
  if (!values) return 0;
  const std::string& from = (*values)[0];
  const std::string& to = (*values)[1];
  char text[81];
  // An SSN keyed short is turned away before the working file is touched: "12" stops here, "0012"
  // goes on.
  if (from.size() != 4 || to.size() != 4) {
    report_failure(fmp, "An SSN has 4 digits, e.g. 0012: nothing renumbered");
    return 0;
  }
  const RenumberResult result = renumber_station(tempf, from, to);
  // Each outcome but Done reports and returns, so the lines after the switch run only for a
  // station that was renumbered.
  switch (result.outcome) {
    case Renumbered::NoSuchStation:
      std::snprintf(text, sizeof text, "The project holds no station %s", from.c_str());
      report_failure(fmp, text);
      return 0;
    case Renumbered::Taken:
      std::snprintf(text, sizeof text, "%s is already a station of the project: nothing renumbered",
                    to.c_str());
      report_failure(fmp, text);
      return 0;
    case Renumbered::Failed:
      std::clearerr(tempf);
      report_failure(fmp, "The station could not be renumbered in the working file temp");
      return 0;
    case Renumbered::Done: break;
  }
  save_trigger = 1;
  std::snprintf(text, sizeof text, "Station %s renumbered %s: %d records", from.c_str(), to.c_str(),
                result.records);
  status_message(fmp, text, LineBack::UntilNextKey);
  return 0;
}
