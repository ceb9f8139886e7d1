#include "views/finding_target.hpp"

#include <cstring>
#include <string>

#include "callbacks/callbacks.hpp"
#include "callbacks/named_form.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/library.hpp"
#include "program/handles.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
#include "workfile/working_file.hpp"

namespace {

template <std::size_t N>
void put(char (&member)[N], const std::string& text) {
  std::memset(member, 0, N);
  std::memcpy(member, text.data(), std::min(text.size(), N - 1));
}

// The session and date of the station's last occupation in the working file; false when it
// has none.
bool last_occupation_of(const std::string& ssn, std::string& session, std::string& date) {
  bool found = false;
  std::string group_session;
  for (RecordScan scan(tempf); scan.next();) {
    if (scan.has("25")) {
      group_session = std::string(column_text(scan.text(), occupation_layout::session));
      continue;
    }
    if (!scan.has("27") || !column_equals(scan.text(), time_layout::ssn, ssn)) continue;
    session = group_session;
    date = std::string(column_text(scan.text(), time_layout::date));
    found = true;
  }
  return found;
}

// The occupation form, filled by the key form's retrieval as if the key had been keyed.
void open_occupation(const std::string& ssn, const std::string& session, const std::string& date,
                     kit::Form* fmp) {
  r_b_file = {};
  put(r_b_file.ssn, ssn);
  put(r_b_file.session, session);
  put(r_b_file.date, date);
  retrv_data(fmp);
  if (!run_named_form("b_file", &b_file, sizeof b_file, clist_mfp))
    report_failure(fmp, "The occupation form cannot be shown");
}

// The key form with the SSN filled in: the station has no occupation to open yet.
void open_key_form(const std::string& ssn, kit::Form* fmp) {
  r_b_file = {};
  put(r_b_file.ssn, ssn);
  kit::Form* form = kit::dl_fmget("r_b_file", &r_b_file, sizeof r_b_file, merido, clist_mfp, dlibp);
  if (form == nullptr) return report_failure(fmp, "The occupation key form cannot be shown");
  const std::int16_t how = kit::fm_proc(0, form);
  kit::fm_free(form);
  // F10 goes on to the occupation form, as in the menu's chain.
  if (how == kit::NAV_EXIT && !run_named_form("b_file", &b_file, sizeof b_file, clist_mfp))
    report_failure(fmp, "The occupation form cannot be shown");
}

void open_receiver(const std::string& jsin, kit::Form* fmp) {
  rinstrfm = {};
  put(rinstrfm.jsin, jsin);
  retrv_instr(fmp);
  if (!run_named_form("instrfrm", &instrfrm, sizeof instrfrm, clist_mfp))
    report_failure(fmp, "The receiver form cannot be shown");
}

}  // namespace

void open_finding(const Finding& f, kit::Form* fmp) {
  if (!f.ssn.empty() && !f.session.empty() && !f.date.empty()) {
    return open_occupation(f.ssn, f.session, f.date, fmp);
  }
  if (!f.ssn.empty()) {
    std::string session, date;
    if (last_occupation_of(f.ssn, session, date)) return open_occupation(f.ssn, session, date, fmp);
    return open_key_form(f.ssn, fmp);
  }
  if (!f.receiver.empty()) return open_receiver(f.receiver, fmp);
  if (!run_named_form("nwprjfrm", &nwprjfrm, sizeof nwprjfrm, clist_mfp))
    report_failure(fmp, "The header form cannot be shown");
}
