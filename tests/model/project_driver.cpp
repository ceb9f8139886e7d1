/*
 * Carries out each operation twice, in the program through its callbacks and in a model of the
 * project, and returns the first difference as text; an empty string means they agree. An
 * operation's values go into the program's global forms and into the driver's expected copies, the
 * callback runs, and the model moves on once the program has reported success. Keys for windows
 * that wait inside a callback are queued before it is called. restart() comes first, then run()
 * for each operation, with check() comparing the whole working file to the model's records.
 * Program state is global and the file is "temp" in the current directory, so two drivers cannot
 * work side by side.
 */
#include "project_driver.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "../app/set_member.hpp"
#include "callbacks/callbacks.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/note_line.hpp"
#include "kit/terminal.hpp"
#include "kit/valmsg.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "program/state.hpp"
#include "records/comment_line.hpp"
#include "records/datum_table.hpp"
#include "records/day_of_year.hpp"
#include "records/record_layouts.hpp"
#include "records/record_text.hpp"
#include "views/working_file_check.hpp"
#include "workfile/header_records.hpp"
#include "workfile/working_file.hpp"
#include "workfile_invariants.hpp"

namespace model {
namespace {

// Copied out, because callers pass records that end with the expression.
std::string text_of(const Record& r) { return std::string(r.text()); }

template <std::size_t N>
void type_both(char (&program)[N], char (&expected)[N], const std::optional<std::string>& value) {
  // No value means the user did not touch the field, so both sides keep what they have. An empty
  // string is a value and is typed like any other.
  if (!value) return;
  set(program, *value);
  set(expected, *value);
}

template <std::size_t N>
void copy_member(char (&to)[N], const char (&from)[N]) {
  // Copies the whole array, including the bytes after the terminator; N makes the compiler refuse
  // members of different sizes.
  std::memcpy(to, from, N);
}

// Copies just the members that belong to the station. The occupation's own times, heights and
// comments in the target stay.
void copy_station(B_FILE& to, const B_FILE& from) {
  copy_member(to.stat_name, from.stat_name);
  copy_member(to.lat, from.lat);
  copy_member(to.lat_code, from.lat_code);
  copy_member(to.longitude, from.longitude);
  copy_member(to.long_code, from.long_code);
  copy_member(to.elev, from.elev);
  copy_member(to.elev_code, from.elev_code);
  copy_member(to.stctry_code, from.stctry_code);
  copy_member(to.sta_type, from.sta_type);
  copy_member(to.sta_order, from.sta_order);
}

// The comment lines as their records take them: blank-filled to 70 columns.
std::array<std::string, 3> comment_lines(const B_FILE& form) {
  std::array<std::string, 3> lines;
  for (int i = 0; i < 3; ++i) {
    // A copy is filled, so the form compared is not changed by comparing it.
    COMMENT line = form.comments[i];
    pad_comment(line);
    lines[static_cast<std::size_t>(i)] = std::string(line.comments, 70);
  }
  return lines;
}

// Looks at the first two columns alone: " X ONE BLANK FIRST" is in use, while a line with two
// blanks first counts as empty whatever follows. The line must have at least two characters, which
// the filling to 70 ensures.
bool in_use(const std::string& line) { return line[0] != ' ' || line[1] != ' '; }

// The readings of the weather form as the weather toggle brings them back: each member
// blank-filled to its width.
void type_weather(WEATHRFM& w, const Weather& v) {
  struct Member {
    char* text;
    std::size_t size;
    int width;
  };
  // Member i takes reading i, so the rows must keep the order of Weather. The width is the number
  // of columns to fill, apart from the size of the array.
  const Member members[] = {{w.start_dry_bulb, sizeof w.start_dry_bulb, 4},
                            {w.end_dry_code, sizeof w.end_dry_code, 4},
                            {w.dry_temp_code, sizeof w.dry_temp_code, 1},
                            {w.start_wet_bulb, sizeof w.start_wet_bulb, 4},
                            {w.end_wet_bulb, sizeof w.end_wet_bulb, 4},
                            {w.wet_temp_code, sizeof w.wet_temp_code, 1},
                            {w.start_humid, sizeof w.start_humid, 3},
                            {w.end_humid, sizeof w.end_humid, 3},
                            {w.start_b_press, sizeof w.start_b_press, 6},
                            {w.end_b_press, sizeof w.end_b_press, 6},
                            {w.b_press_code, sizeof w.b_press_code, 2},
                            {w.st_winfo_code, sizeof w.st_winfo_code, 5},
                            {w.end_winfo_code, sizeof w.end_winfo_code, 5}};
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Cleared first, so nothing of a longer reading typed before stays behind a shorter one. A
    // reading too long for its member is cut by snprintf.
    std::memset(members[i].text, 0, members[i].size);
    std::snprintf(members[i].text, members[i].size, "%s", v[i].c_str());
    pad_string(members[i].text, members[i].width, members[i].size);
  }
}

// The line (of a text of lines) where the two first differ, from each.
std::string differ(const char* what, const std::string& got, const std::string& want) {
  // Up to the first difference both texts are the same, so the line start found in one holds for
  // the other. With "AB\nCD" and "AB\nCE" they part at 4, the line starts at 3, and "CD" and "CE"
  // are shown.
  if (got == want) return {};
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  const std::size_t from = got.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t start = from == std::string::npos ? 0 : from + 1;
  const auto line = [&](const std::string& text) {
    // On a last line without a line end, find gives npos and the count stays large enough for
    // substr to take the rest. A text that ends before the line starts shows as empty.
    std::string l = start <= text.size() ? text.substr(start, text.find('\n', start) - start) : "";
    while (!l.empty() && l.back() == '\r') l.pop_back();
    return "\"" + l + "\"";
  };
  return std::string(what) + " differs at character " + std::to_string(at) +
         ":\n  program: " + line(got) + "\n  model:   " + line(want);
}

}  // namespace

// Both pointers are borrowed and must outlive the driver; the fixture drops the driver before it
// frees the form.
ProjectDriver::ProjectDriver(kit::Form* form, kit::ScriptTerminal* terminal)
    : form_(form), terminal_(terminal) {}

// Program and model must start empty together, so each expected copy is reset beside the program's
// state. A new member that mirrors the program belongs here too, or the next project begins with a
// false difference.
bool ProjectDriver::restart() {
  reset_program_state();
  project_ = {};
  form_state_ = {};
  weather_state_ = {};
  receiver_state_ = {};
  header_state_ = {};
  century_state_.clear();
  old_date_state_.clear();
  old_start_state_.clear();
  expect_rec_exists_ = false;
  expect_save_trigger_ = 0;
  written_.clear();
  skipped_ = 0;
  return create_working_file();
}

// Only message 20 is read as a report; another value of _val_err gives an empty text here.
std::string ProjectDriver::shown_error() const {
  return kit::_val_err == 20 ? std::string("the error window says \"") + kit::_kit_valmsg[20] + "\""
                             : std::string();
}

std::string ProjectDriver::run(const Op& op) {
  // The user's first key of a step takes down a confirmation the step before left.
  kit::note_dismiss();
  // An error left by the step before would otherwise be reported as this one's.
  kit::_val_err = 0;
  kit::_ki_last = kit::K_ENTER;
  kit::sfm_nextitem(0, form_);
  last_save_seconds_ = 0;
  std::string error;
  switch (op.kind) {
    case Op::header: error = run_header(op); break;
    case Op::occupation: error = run_occupation(op); break;
    case Op::receiver: error = run_receiver(op); break;
    case Op::sort: error = run_sort(op); break;
    case Op::list: error = run_list(); break;
    case Op::write_bfile: error = run_write(op); break;
    case Op::open_bfile: error = run_open(op); break;
    case Op::new_project: error = run_new_project(); break;
    case Op::go_back: error = run_go_back(); break;
    case Op::remove: error = run_remove(op); break;
    case Op::renumber: error = run_renumber(op); break;
  }
  // The operation's own finding comes first, then an error window it did not expect, then a script
  // that ran out of keys. A method that expects a refusal therefore sets _val_err back to 0 before
  // it returns.
  if (error.empty()) error = shown_error();
  if (error.empty()) error = terminal_->ran_out();
  return error;
}

// The shape is checked before the contents, so a broken file is named as such and not as a wrong
// record.
std::string ProjectDriver::check() const {
  const std::string bytes = kit_testing::read_whole("temp");
  if (std::string v = first_violation(bytes); !v.empty()) return "the working file's shape: " + v;
  const std::vector<std::string> want = project_.records();
  const std::size_t have = bytes.size() / REC_LEN;
  // The records both sides have are compared before the counts, so a missing or extra record in
  // the middle is reported where it shows first.
  for (std::size_t k = 0; k < have && k < want.size(); ++k) {
    const std::string got = bytes.substr(k * REC_LEN, REC_LEN);
    // A record read from a BFILE keeps its sequence number in columns 1-6.
    if (got.compare(6, REC_LEN - 6, want[k], 6, REC_LEN - 6) != 0) {
      std::ostringstream out;
      out << "record " << k << " differs from the model:\n  file:  " << got
          << "\n  model: " << want[k];
      return out.str();
    }
  }
  if (have != want.size()) {
    return "the working file holds " + std::to_string(have) + " records, the model " +
           std::to_string(want.size());
  }
  if (save_trigger != expect_save_trigger_) {
    return "save_trigger is " + std::to_string(save_trigger) + ", the model says " +
           std::to_string(expect_save_trigger_);
  }
  return {};
}

std::string ProjectDriver::run_header(const Op& op) {
  // The same values are typed into the program's form and the expected one. The fixed ones go in
  // while the project has no header and no start date is typed yet.
  for (NWPRJFRM* h : {&nwprjfrm, &header_state_}) {
    if (op.job_code) set(h->job_code, *op.job_code);
    if (op.prj_title) set(h->prj_title, *op.prj_title);
    if (op.sub_ag_abb) set(h->sub_ag_abb, *op.sub_ag_abb);
    if (op.sub_agency) set(h->sub_agency, *op.sub_agency);
    if (op.date_created) set(h->date_created, *op.date_created);
    if (op.cop_name) set(h->cop_name, *op.cop_name);
    if (op.datum_row) set(h->datum_name, datum[*op.datum_row].datum);
    if (!project_.has_header && h->st_date[0] == '\0') {
      set(h->st_date, "950101");
      set(h->end_date, "951231");
      set(h->cop_init, "JRS");
      set(h->type_survey, "G");
      set(h->st_code, "24");
      set(h->orcl_survey, "B1");
    }
  }
  // The return value is 1 for a refused header as well, so whether it was saved shows only in the
  // error window.
  if (save_header(form_) != 1) return "save_header did not return 1";
  if (!datum_name_valid(header_state_.datum_name)) {
    // Nothing is written under a datum the table does not know; the form stays on it. No
    // datum at all is asked for from the list.
    const std::string name = header_state_.datum_name;
    const std::string said = name.find_first_not_of(' ') == std::string::npos
                                 ? "Datum: press F2 and choose one of the four names"
                                 : name + "  is an invalid value ";
    if (shown_error() != "the error window says \"" + said + "\"")
      return "a header with an unknown datum: " +
             (shown_error().empty() ? "no report" : shown_error());
    // The refusal was expected, and run() would report it if it stayed. The model's project is
    // left alone, while header_state_ keeps what was typed for the next try.
    kit::_val_err = 0;
    return {};
  }
  if (std::string e = shown_error(); !e.empty()) return e;
  const bool had_header = project_.has_header;
  // Taken before the model changes, to tell afterwards whether the save had anything new to write.
  const std::vector<std::string> before = project_.records();
  project_.has_header = true;
  project_.header = header_state_;
  // The header takes the first four records. had_header is tested before they are compared,
  // because a project without one may have fewer than four.
  const std::vector<std::string> after = project_.records();
  // The header records the file holds already, saved again, leave nothing to write.
  if (!had_header || !std::equal(after.begin(), after.begin() + 4, before.begin()))
    expect_save_trigger_ = 1;
  // At most two characters, "19" from "19951115"; an empty creation date gives an empty century.
  century_state_ = std::string(header_state_.date_created,
                               ::strnlen(header_state_.date_created, 2));
  if (century != century_state_) return "century is not that of the creation date";
  return {};
}

// Works out from the model what retrv_data should have left on the form. There are three outcomes:
// the key names an occupation, only its station has occupations, or the SSN is new.
void ProjectDriver::expect_retrieval(const Op& op) {
  const std::string ssn = padded(r_b_file.ssn), session = padded(r_b_file.session),
                    date = padded(r_b_file.date);
  const int found = project_.occupation_of(ssn, session, date);
  B_FILE& f = form_state_;
  f = {};
  f.weather = 1;
  f.fix_toggle = project_.is_fixed(ssn) ? 1 : 0;
  if (found >= 0) {
    const Occupation& o = project_.occupations[static_cast<std::size_t>(found)];
    // Being fixed is a property of the station now, not of the occupation when it was saved, so
    // the toggle is put back after the stored form has overwritten it.
    const char fix = f.fix_toggle;
    f = o.form;
    f.weather = 1;
    f.fix_toggle = fix;
    // An end height equal to the start's comes back empty.
    if (padded(f.end_hght) == padded(f.attn_hght)) f.end_hght[0] = '\0';
    // Only the comment lines in use come back, one after the other.
    const std::array<std::string, 3> lines = comment_lines(o.form);
    int n = 0;
    // Emptied before the lines are put back, because they close up: with the first and third in
    // use, the third returns as the second and the last stays empty.
    for (auto& c : f.comments) c = {};
    for (const std::string& line : lines) {
      if (in_use(line)) set(f.comments[n++].comments, line);
    }
    weather_state_ = o.weather;
    expect_rec_exists_ = false;
    // These keys tell the next save which group to rewrite, even if the user types another date or
    // start time before it.
    old_date_state_ = padded(o.form.date);
    old_start_state_ = padded(o.form.start_utc);
  } else {
    // No occupation was found, so there are no old keys and the save will add a group.
    old_date_state_.clear();
    old_start_state_.clear();
    set(f.ssn, op.ssn);
    const int last = project_.last_of_station(ssn);
    // A new occupation of a known station starts with the observer, receiver and cable values and
    // the weather of its last one. For an unknown station weather_state_ stays as the step before
    // left it.
    if (last >= 0) {
      const Occupation& o = project_.occupations[static_cast<std::size_t>(last)];
      copy_member(f.uid, o.form.uid);
      copy_member(f.dmi, o.form.dmi);
      copy_member(f.obs_init, o.form.obs_init);
      copy_member(f.jsin, o.form.jsin);
      copy_member(f.cable_length, o.form.cable_length);
      weather_state_ = o.weather;
    }
    set(f.session, op.session);
    set(f.date, op.date);
    // True only when the key is new but its station has an occupation already.
    expect_rec_exists_ = last >= 0;
  }
  // Done last, so that the station's current data replace those stored with the occupation, which
  // another save may have changed since.
  if (project_.stations.contains(ssn)) copy_station(f, project_.stations.at(ssn));
}

// Compares the records both forms would give, not their bytes, so differences that never reach the
// file do not count. Both sides take the same day number, and the first difference ends the
// search.
std::string ProjectDriver::compare_form() const {
  const std::int16_t day = JulianDate(b_file.date, century);
  std::string e = differ("the *25* of the form", text_of(occupation_record(b_file, day)),
                         text_of(occupation_record(form_state_, day)));
  if (e.empty())
    e = differ("the first *27* of the form", text_of(start_record(b_file, weathrfm)),
               text_of(start_record(form_state_, weather_state_)));
  if (e.empty())
    e = differ("the second *27* of the form", text_of(end_record(b_file, weathrfm)),
               text_of(end_record(form_state_, weather_state_)));
  if (e.empty())
    e = differ("the *80* of the form", text_of(station_record(b_file)),
               text_of(station_record(form_state_)));
  const auto got = comment_lines(b_file), want = comment_lines(form_state_);
  for (std::size_t i = 0; i < 3 && e.empty(); ++i)
    e = differ("a comment line of the form", got[i], want[i]);
  // Any value but 0 counts as on, so the toggles are compared as yes or no.
  if (e.empty() && (b_file.fix_toggle != 0) != (form_state_.fix_toggle != 0))
    e = "the fix toggle of the form is " + std::to_string(b_file.fix_toggle != 0);
  if (e.empty() && (rec_exists != 0) != expect_rec_exists_)
    e = "rec_exists is " + std::to_string(rec_exists);
  return e;
}

// Within a station two occupations may not share a date together with a start time or a session.
// With 0001 on 960301 at 0800, session A, another at 0900 is refused as A and free as B. The group
// being rewritten, at, is left out; a new one passes an index below 0.
bool ProjectDriver::key_is_free(int at, const B_FILE& f) const {
  for (std::size_t i = 0; i < project_.occupations.size(); ++i) {
    if (static_cast<int>(i) == at) continue;
    const B_FILE& o = project_.occupations[i].form;
    if (padded(o.ssn) != padded(f.ssn)) continue;
    if (padded(o.date) == padded(f.date) &&
        (padded(o.start_utc) == padded(f.start_utc) || padded(o.session) == padded(f.session)))
      return false;
  }
  return true;
}

std::string ProjectDriver::run_occupation(const Op& op) {
  r_b_file = {};
  set(r_b_file.ssn, op.ssn);
  set(r_b_file.session, op.session);
  set(r_b_file.date, op.date);
  // The retrieval reads its key from r_b_file, so that form must be filled before the call.
  if (retrv_data(form_) != 1) return "retrv_data did not return 1";
  if (std::string e = shown_error(); !e.empty()) return "bringing back: " + e;
  expect_retrieval(op);
  if (std::string e = compare_form(); !e.empty()) return "after bringing back: " + e;
  if (std::string e = save_occupation(op.typing); !e.empty()) return e;
  // No retrieval comes between, so this save depends on the old keys the first one left in the
  // program and in the model.
  if (op.second) return save_occupation(*op.second);
  return {};
}

std::string ProjectDriver::save_occupation(const OccupationTyping& t) {
  type_both(b_file.ssn, form_state_.ssn, t.ssn);
  type_both(b_file.date, form_state_.date, t.date);
  type_both(b_file.start_utc, form_state_.start_utc, t.start_utc);
  type_both(b_file.end_utc, form_state_.end_utc, t.end_utc);
  type_both(b_file.attn_hght, form_state_.attn_hght, t.attn_hght);
  type_both(b_file.end_hght, form_state_.end_hght, t.end_hght);
  type_both(b_file.uid, form_state_.uid, t.uid);
  type_both(b_file.obs_init, form_state_.obs_init, t.obs_init);
  type_both(b_file.jsin, form_state_.jsin, t.jsin);
  type_both(b_file.dmi, form_state_.dmi, t.dmi);
  type_both(b_file.cable_length, form_state_.cable_length, t.cable_length);
  type_both(b_file.stat_name, form_state_.stat_name, t.stat_name);
  type_both(b_file.lat, form_state_.lat, t.lat);
  type_both(b_file.longitude, form_state_.longitude, t.longitude);
  type_both(b_file.elev, form_state_.elev, t.elev);
  type_both(b_file.sta_type, form_state_.sta_type, t.sta_type);
  type_both(b_file.sta_order, form_state_.sta_order, t.sta_order);
  if (t.comments) {
    for (std::size_t i = 0; i < 3; ++i) {
      // Cleared before typing, so the end of a longer line does not stay behind a shorter one. All
      // three lines are replaced, also by empty ones.
      b_file.comments[i] = {};
      set(b_file.comments[i].comments, (*t.comments)[i]);
      form_state_.comments[i] = b_file.comments[i];
    }
  }
  if (t.fix_toggle) b_file.fix_toggle = form_state_.fix_toggle = *t.fix_toggle ? 1 : 0;
  if (t.weather) {
    type_weather(weathrfm, *t.weather);
    type_weather(weather_state_, *t.weather);
  }
  // The save rewrites the group of the form's SSN and the keys the retrieval or the last
  // save left; without one it adds a new group.
  const int at = project_.occupation_at(padded(form_state_.ssn), old_date_state_, old_start_state_);
  if (!key_is_free(at, form_state_)) {
    // Such a save is not tried, only counted. What was typed stays on both forms, so they still
    // agree when the next operation begins.
    ++skipped_;
    return {};
  }
  kit::_ki_last = kit::K_ENTER;
  const auto started = std::chrono::steady_clock::now();
  const std::int16_t result = save_data(form_);
  // An operation may save twice; the longer time is kept, and run() sets it to 0 beforehand.
  last_save_seconds_ = std::max(
      last_save_seconds_,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  if (result != 1) return "save_data did not return 1";
  if (std::string e = shown_error(); !e.empty()) return "saving: " + e;
  // The model saves only now that the program has returned 1 without a report, so a failed save
  // leaves it at the last good state.
  project_.save(at, form_state_, weather_state_, header_state_, century_state_);
  expect_save_trigger_ = 1;
  // The keys move on to what was just saved, on both sides. If they did not, a second save would
  // look for a group that is no longer there.
  old_date_state_ = padded(form_state_.date);
  old_start_state_ = padded(form_state_.start_utc);
  if (padded(old_date) != padded(form_state_.date) ||
      padded(old_start_utc) != padded(form_state_.start_utc))
    return "the keys after the save are not those of the occupation saved";
  return {};
}

std::string ProjectDriver::run_receiver(const Op& op) {
  // Without bring_back the number is typed over whatever the receiver form still holds, so values
  // of the receiver before are saved under it.
  if (op.bring_back) {
    rinstrfm = {};
    set(rinstrfm.jsin, op.jsin);
    if (retrv_instr(form_) != 1) return "retrv_instr did not return 1";
    const int found = project_.receiver_of(padded(rinstrfm.jsin));
    // A number the project does not hold is a new receiver: nothing of the one before.
    receiver_state_ = found >= 0 ? project_.receivers[static_cast<std::size_t>(found)] : INSTRFRM{};
    set(receiver_state_.jsin, op.jsin);
    if (std::string e = differ("the receiver brought back", text_of(receiver_record(instrfrm)),
                               text_of(receiver_record(receiver_state_)));
        !e.empty())
      return e;
  } else {
    set(instrfrm.jsin, op.jsin);
    set(receiver_state_.jsin, op.jsin);
  }
  // Typed after the retrieval, so one receiver's values are saved under another number.
  if (op.new_jsin) {
    set(instrfrm.jsin, *op.new_jsin);
    set(receiver_state_.jsin, *op.new_jsin);
  }
  if (op.receiver_values) {
    const auto& v = *op.receiver_values;
    for (INSTRFRM* r : {&instrfrm, &receiver_state_}) {
      set(r->equip_code, v[0]);
      set(r->ins_man, v[1]);
      set(r->ins_name, v[2]);
      set(r->ins_model, v[3]);
      set(r->isn, v[4]);
    }
  }
  if (pb_save(form_) != 1) return "pb_save did not return 1";
  if (std::string e = shown_error(); !e.empty()) return "saving the receiver: " + e;
  // A receiver's save counts as a change to be written, as an occupation's does.
  project_.save_receiver(receiver_state_);
  expect_save_trigger_ = 1;
  return {};
}

std::string ProjectDriver::run_sort(const Op& op) {
  sortfrm = {};
  set(sortfrm.sort_key, op.key);
  if (sort80(form_) != 1) return "sort80 did not return 1";
  if (std::string e = shown_error(); !e.empty()) return "sorting: " + e;
  // The key goes to the model just as typed, in upper or lower case, so both sides must read it
  // alike.
  project_.sort_stations(op.key);
  expect_save_trigger_ = 1;
  return {};
}

std::string ProjectDriver::run_list() {
  if (kit::note_takes_key()) terminal_->push_key(' ');  // the confirmation read
  // The callback shows the list and waits for a key before it returns, so the Esc must be queued
  // before the call.
  terminal_->push_key(kit::K_ESC);
  if (list_stat_func(form_) != 0) return "list_stat_func did not return 0";
  if (terminal_->pending_keys() != 0) return "the list did not take its Esc";
  const std::vector<std::string>& order = project_.station_order;
  // Goes through all lines the list has room for: those after the last station must be empty, and
  // stations beyond ST_LIST_MAX are not compared.
  for (std::size_t k = 0; k < static_cast<std::size_t>(ST_LIST_MAX); ++k) {
    const std::string got = st_list[k].full_rec;
    const std::string want = k < order.size()
                                 ? order[k] + " " + padded(project_.stations.at(order[k]).stat_name)
                                 : "";
    if (std::string e = differ(("line " + std::to_string(k) + " of the station list").c_str(), got,
                               want);
        !e.empty())
      return e;
  }
  return {};
}

// Occupation - Remove: the cursor moved down to the line, Enter, Delete on the question,
// then Esc on the list shown again.
std::string ProjectDriver::run_remove(const Op& op) {
  if (project_.occupations.empty()) return {};
  // Folds the index into the project's size, so an operation fits a project of any length: index
  // 13 of 5 occupations means number 3, counted from 0.
  const int at = op.index % static_cast<int>(project_.occupations.size());
  for (int k = 0; k < at; ++k) terminal_->push_key(kit::K_DOWN);
  for (int key : {kit::K_ENTER, kit::K_ENTER, kit::K_ESC}) terminal_->push_key(key);
  if (remove_occ_func(form_) != 0) return "remove_occ_func did not return 0";
  // A key left over means a window did not open or closed early, and it would be read by the next
  // operation.
  if (terminal_->pending_keys() != 0) return "the list and its question did not take their keys";
  if (std::string e = shown_error(); !e.empty()) return "removing: " + e;
  project_.remove(at);
  expect_save_trigger_ = 1;
  return {};
}

// Stations - Renumber: the old SSN, the new, Enter on Renumber. A new SSN the project holds
// is refused, and nothing changes.
std::string ProjectDriver::run_renumber(const Op& op) {
  // An SSN the project does not hold is passed over without calling the program or counting it as
  // skipped.
  if (project_.stations.count(op.ssn) == 0) return {};
  for (char c : op.ssn) terminal_->push_key(c);
  terminal_->push_key(kit::K_TAB);
  for (char c : op.key) terminal_->push_key(c);
  for (int key : {kit::K_TAB, kit::K_ENTER}) terminal_->push_key(key);
  if (renumber_func(form_) != 0) return "renumber_func did not return 0";
  if (terminal_->pending_keys() != 0) return "the renumber form did not take its keys";
  // Asked while the model still has its old numbers, as after renumber() the new SSN would count
  // as held.
  const bool taken = project_.holds_ssn(op.key);
  const std::string e = shown_error();
  if (taken) {
    const std::string refusal = "the error window says \"" + op.key +
                                " is already a station of the project: nothing renumbered\"";
    kit::_val_err = 0;
    return e == refusal ? std::string() : "a taken SSN: " + (e.empty() ? "nothing said" : e);
  }
  if (!e.empty()) return "renumbering: " + e;
  project_.renumber(op.ssn, op.key);
  expect_save_trigger_ = 1;
  return {};
}

// The text a BFILE of the project must have. Records are numbered 10, 20 and so on in columns 1-6,
// and the closing line takes the next number: two records with job code GV end in "000030*GV*".
// Each line ends in carriage return and line feed.
std::string ProjectDriver::bfile_text(const Project& p) {
  const char* job_code = p.has_header ? p.header.job_code : "";
  std::string text;
  char number[24];
  long sequence = 10;
  for (const std::string& r : p.records()) {
    std::snprintf(number, sizeof number, "%06ld", sequence);
    text += number + r.substr(6) + "\r\n";
    sequence += 10;
  }
  std::snprintf(number, sizeof number, "%06ld", sequence);
  // The job code without trailing blanks ("**" for none).
  std::string code(job_code, ::strnlen(job_code, 2));
  while (!code.empty() && code.back() == ' ') code.pop_back();
  return text + number + "*" + code + "*\r\n";
}

std::string ProjectDriver::run_write(const Op& op) {
  if (project_.records().empty()) {  // an empty working file is not written
    ++skipped_;
    return {};
  }
  savefrm = {};
  set(savefrm.out_file, op.key);
  if (!project_.has_header) {  // refused: the file would lack its header and closing code
    // A file of this name may be left from an earlier write, so only one that appears during the
    // refused write is an error.
    const bool existed = std::filesystem::exists(op.key);
    if (create_bfile(form_) != 1) return "create_bfile of a project without header did not stay";
    const std::string said =
        "the error window says \"The project has no header: key it in Project - Header first\"";
    if (shown_error() != said) return "a project without header: " + shown_error();
    kit::_val_err = 0;
    if (!existed && std::filesystem::exists(op.key)) return "a project without header was written";
    return {};
  }
  // The projects keyed here are not meant to pass the project check: its errors are
  // answered Write anyway, which writes what the working file holds.
  const auto findings = check_working_file(tempf);
  // The question comes up only when the check finds errors. Keys queued without it would be left
  // for a later window.
  if (findings && count_findings(*findings).errors > 0) {
    if (kit::note_takes_key()) terminal_->push_key(' ');  // the confirmation read
    terminal_->push_key(kit::K_ALT('W'));
  }
  // Unlike the refusal above, which returns 1, a write that went through returns -2.
  if (create_bfile(form_) != -2) return "create_bfile did not return -2: " + shown_error();
  if (std::string e = differ("the BFILE written", kit_testing::read_whole(op.key),
                             bfile_text(project_));
      !e.empty())
    return e;
  // The project as it stands now is kept under the file's name; run_open takes it as what must
  // come back, whatever is keyed in between.
  written_[op.key] = project_;
  // With the file written, nothing is left to save until the next change.
  expect_save_trigger_ = 0;
  return {};
}

// The question before the project is left, when there is one, answered "Leave without
// writing" (Tab to its button, Enter). Nothing is emptied yet.
std::string ProjectDriver::leave_project() {
  if (fileopen != 0 || save_trigger != 0) {
    if (kit::note_takes_key()) terminal_->push_key(' ');  // the confirmation read
    terminal_->push_key(kit::K_TAB);
    terminal_->push_key(kit::K_ENTER);
  }
  if (PrevFileCheck(form_) != 1) return "PrevFileCheck did not return 1";
  if (terminal_->pending_keys() != 0)
    return "the question before leaving the project did not take its keys";
  // PrevFileCheck returns 1 for leaving and for going back alike, so the navigation request tells
  // which of the two took place.
  if (kit::pending_nav_request(form_) == kit::NAV_QUIT)
    return "PrevFileCheck went back to the menu";
  return {};
}

std::string ProjectDriver::run_open(const Op& op) {
  // Only files written since the last restart have a stored project to compare with; another name
  // is counted as skipped.
  const auto written = written_.find(op.key);
  if (written == written_.end()) {
    ++skipped_;
    return {};
  }
  if (std::string e = leave_project(); !e.empty()) return e;
  retrvfrm = {};
  set(retrvfrm.in_file, op.key);
  kit::_ki_last = kit::K_ENTER;
  if (read_file(form_) != 1) return "read_file did not return 1";
  if (!written->second.has_header) {
    // Read whole, and said to be no BFILE with its header; its name is not offered for the
    // next write.
    const std::string said = "the error window says \"" + op.key + ": no header record, " +
                             std::to_string(written->second.records().size()) + " record(s) read\"";
    if (shown_error() != said)
      return "opening a BFILE without a header: " +
             (shown_error().empty() ? std::string("no report") : shown_error());
    kit::_val_err = 0;
    if (savefrm.out_file[0] != '\0') return "the name of a BFILE without a header is offered";
    // The records come from the stored project, but with no header record to compare against, the
    // header form and century are taken over from the program as they are.
    project_ = written->second;
    expect_save_trigger_ = 0;
    header_state_ = nwprjfrm;
    century_state_ = century;
    return {};
  }
  if (std::string e = shown_error(); !e.empty()) return "opening: " + e;
  // The open project is replaced whole by the one stored at the write, so changes made since then
  // are gone from the model as well.
  project_ = written->second;
  expect_save_trigger_ = 0;
  header_state_ = project_.header;
  // The datum comes back as the name of the row its "*13*" record was written from.
  set(header_state_.datum_name, datum[datum_ellip(header_state_.datum_name)].datum);
  // Taken from columns 73-74 of the header record, blanks and all.
  century_state_ = padded(header_state_.date_created).substr(0, 2);
  if (century != century_state_) return "century is not that of the BFILE's creation date";
  NWPRJFRM shown = nwprjfrm;
  const std::string got = text_of(header_record(shown)) + text_of(title_record(shown)) +
                          text_of(project_record(shown)) + padded(shown.datum_name);
  // The header is compared as its three records, with the datum name added to them.
  const std::string want = text_of(header_record(header_state_)) +
                           text_of(title_record(header_state_)) +
                           text_of(project_record(header_state_)) +
                           padded(header_state_.datum_name);
  if (std::string e = differ("the header brought back", got, want); !e.empty()) return e;
  // Equal as records: the form goes on from the members as read, trailing blanks included.
  header_state_ = nwprjfrm;
  return {};
}

std::string ProjectDriver::run_go_back() {
  if (fileopen == 0 && save_trigger == 0) {  // no question to go back from
    ++skipped_;
    return {};
  }
  if (kit::note_takes_key()) terminal_->push_key(' ');  // the confirmation read
  terminal_->push_key(kit::K_ESC);
  // Going back changes neither side: the model, the working file and the mark for unsaved changes
  // stay as they were.
  if (PrevFileCheck(form_) != 1) return "PrevFileCheck did not return 1";
  if (terminal_->pending_keys() != 0) return "the save question did not take its Esc";
  if (kit::pending_nav_request(form_) != kit::NAV_QUIT)
    return "Esc on the save question did not go back";
  return {};
}

std::string ProjectDriver::run_new_project() {
  if (std::string e = leave_project(); !e.empty()) return e;
  // The new project's name keyed and new_file left by F10: the project starts empty, with
  // nothing of the last one's header.
  if (start_project(form_) != 1) return "start_project did not return 1";
  // The project and its header are emptied, but written_ stays, so BFILEs of earlier projects can
  // be opened from the new one. receiver_state_ stays too, so a later receiver typed without a
  // retrieval goes on from it.
  project_ = {};
  header_state_ = {};
  century_state_.clear();
  expect_save_trigger_ = 0;
  return {};
}

}  // namespace model
