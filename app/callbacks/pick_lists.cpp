// F2 where a value must be one the project holds: on the key of an occupation (SSN, session,
// date) the occupation list, on a receiver number the project's receivers, on the name of
// the BFILE to open the BFILEs of the folder. A choice fills the field.
#include <cstdio>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
#include "views/occupation_list.hpp"
#include "views/pick_list.hpp"
#include "workfile/bfile_listing.hpp"
#include "workfile/occupation_listing.hpp"
#include "workfile/working_file.hpp"

namespace {

std::string trimmed(std::string_view text) {
  std::string out(text);
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0: the whole
  // text is erased and "" returned.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

// The lines' first words: what typing jumps to.
std::function<std::optional<std::size_t>(const std::string&, std::size_t)> jump_by_start(
    const std::vector<std::string>& keys) {
  // The keys are copied into the function, so it does not depend on the caller's vector staying
  // alive.
  return [keys](const std::string& typed, std::size_t from) -> std::optional<std::size_t> {
    for (std::size_t k = 0; k < keys.size(); ++k) {
      // The search begins at row from itself and wraps round: from 3 in five rows tries 3, 4, 0,
      // 1, 2. With no keys the loop body never runs, so there is no division by zero.
      const std::size_t row = (from + k) % keys.size();
      if (keys[row].starts_with(typed)) return row;
    }
    return std::nullopt;
  };
}

// Fills the three key fields together, whichever of them F2 was pressed on, so that they name one
// occupation. Without Enter the form is left untouched.
void pick_occupation(Form* fmp) {
  const std::vector<OccupationEntry> entries = list_occupations(tempf);
  const Picked picked = choose_occupation(entries, 0, false);
  if (picked.how != Pick::Enter) return;
  const OccupationEntry& entry = entries[picked.row];
  kit::fld_put(entry.ssn.c_str(), kit::fld_named("ssn", fmp), fmp);
  kit::fld_put(entry.session.c_str(), kit::fld_named("session", fmp), fmp);
  kit::fld_put(entry.date.c_str(), kit::fld_named("date", fmp), fmp);
  // As leaving the date would: the occupation is brought back for F10 to open.
  retrv_data(fmp);
}

// numbers and list.lines gain one entry each per "70" record, so the picked row is a valid index
// into both; a record skipped for one must be skipped for the other.
void pick_receiver(Form* fmp, kit::Field* field) {
  PickList list;
  std::vector<std::string> numbers;
  for (RecordScan scan(tempf); scan.next();) {
    if (!scan.has("70")) continue;
    const std::string jsin(column_text(scan.text(), receiver_layout::jsin));
    numbers.push_back(jsin);
    char line[80];
    // The precisions cut each column to its width, which keeps MAKER at column 5 and MODEL at
    // column 25 under the heading. The trimmed strings are temporaries that live until the call
    // ends, long enough for their c_str().
    std::snprintf(line, sizeof line, "%-3.3s  %-18.18s  %-8.8s", jsin.c_str(),
                  trimmed(column_text(scan.text(), receiver_layout::ins_man)).c_str(),
                  trimmed(column_text(scan.text(), receiver_layout::ins_model)).c_str());
    list.lines.emplace_back(line);
  }
  list.title = " Receivers: " + std::to_string(list.lines.size()) + " ";
  list.heading = "RCV  MAKER               MODEL";
  list.jump = jump_by_start(numbers);
  const Picked picked = run_pick_list(list);
  if (picked.how != Pick::Enter) return;
  kit::fld_put(numbers[picked.row].c_str(), field, fmp);
  // Only rinstrfm goes on to retrieve the receiver; on b_file and instrfrm the choice just fills
  // the field.
  if (fmp->name == "rinstrfm") retrv_instr(fmp);
}

void pick_bfile(Form* fmp, kit::Field* field) {
  const std::vector<BfileEntry> files = list_bfiles(".");
  PickList list;
  std::vector<std::string> names;
  for (const BfileEntry& file : files) {
    names.push_back(file.name);
    char line[80];
    // A name longer than 16 characters is cut on the line only: names keeps it whole, for the jump
    // and for the field.
    std::snprintf(line, sizeof line, "%-16.16s %9ju %s %-2.2s %-24.24s", file.name.c_str(),
                  file.size, file.date.c_str(), file.job_code.c_str(), file.title.c_str());
    list.lines.emplace_back(line);
  }
  list.title = " BFILEs: " + std::to_string(files.size()) + " ";
  list.heading = "NAME                  SIZE DATE       JOB TITLE";
  list.jump = jump_by_start(names);
  const Picked picked = run_pick_list(list);
  if (picked.how == Pick::Enter) kit::fld_put(names[picked.row].c_str(), field, fmp);
}

}  // namespace

// True means that the key was used up here, also when the list was left without a choice; false
// that no list belongs to this key or field.
bool pick_list_keys(Form* fmp, int key) {
  if (key != kit::K_F2) return false;
  kit::Field* field = kit::_curfldp(fmp);
  if (field == nullptr || field->region != nullptr) return false;
  const std::string& form = fmp->name;
  const std::string& name = field->name;
  // Form and field name are tested together, because a field name alone does not decide: jsin, for
  // example, has a list on three forms only.
  if (form == "r_b_file" && (name == "ssn" || name == "session" || name == "date")) {
    pick_occupation(fmp);
  } else if ((form == "b_file" || form == "rinstrfm" || form == "instrfrm") && name == "jsin") {
    pick_receiver(fmp, field);
  } else if (form == "retrvfrm" && name == "in_file") {
    pick_bfile(fmp, field);
  } else {
    return false;
  }
  return true;
}
