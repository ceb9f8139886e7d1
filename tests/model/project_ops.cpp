/*
 * Renders an operation as one line of text, so that a sequence can be read back step by step. The
 * kind selects which fields are printed, and optional values that were not given are left out,
 * which keeps the line down to what the user typed.
 */
#include "project_ops.hpp"

#include <sstream>

namespace model {
namespace {

// The quotes make blanks visible and tell an empty value from a missing one: an empty ssn prints
// ssn="", a missing one prints nothing.
void put(std::ostringstream& out, const char* name, const std::optional<std::string>& v) {
  if (v) out << " " << name << "=\"" << *v << "\"";
}

void put(std::ostringstream& out, const OccupationTyping& t) {
  put(out, "ssn", t.ssn);
  put(out, "date", t.date);
  put(out, "start", t.start_utc);
  put(out, "end", t.end_utc);
  put(out, "attn", t.attn_hght);
  put(out, "end_hght", t.end_hght);
  put(out, "uid", t.uid);
  put(out, "obs", t.obs_init);
  put(out, "jsin", t.jsin);
  put(out, "dmi", t.dmi);
  put(out, "cable", t.cable_length);
  put(out, "name", t.stat_name);
  put(out, "lat", t.lat);
  put(out, "long", t.longitude);
  put(out, "elev", t.elev);
  put(out, "type", t.sta_type);
  put(out, "order", t.sta_order);
  if (t.comments) {
    out << " comments=[";
    for (const std::string& c : *t.comments) out << "\"" << c << "\"";
    out << "]";
  }
  // Prints 1 or 0, so fix=0 means the toggle was switched off, while no fix at all means it was
  // left as shown.
  if (t.fix_toggle) out << " fix=" << *t.fix_toggle;
  // Two of the thirteen readings, the first and the twelfth, stand for the whole set.
  if (t.weather) out << " weather=" << (*t.weather)[0] << "/" << (*t.weather)[11];
}

}  // namespace

std::string Op::describe() const {
  std::ostringstream out;
  switch (kind) {
    case header:
      out << "header";
      put(out, "job", job_code);
      put(out, "title", prj_title);
      put(out, "abb", sub_ag_abb);
      put(out, "agency", sub_agency);
      put(out, "created", date_created);
      put(out, "cop", cop_name);
      if (datum_row) out << " datum=" << *datum_row;
      break;
    case occupation:
      out << "occupation key=\"" << ssn << "\"/\"" << session << "\"/\"" << date << "\"";
      put(out, typing);
      // The second typing follows the first on the same line, after a bar, in the order the saves
      // happen.
      if (second) {
        out << " | again";
        put(out, *second);
      }
      break;
    case receiver:
      out << "receiver " << jsin << (bring_back ? " brought back" : "");
      if (new_jsin) out << " renumbered " << *new_jsin;
      // Of the five values only those at indexes 1 and 4, man and isn, are printed.
      if (receiver_values)
        out << " typed " << (*receiver_values)[1] << "/" << (*receiver_values)[4];
      break;
    case sort: out << "sort \"" << key << "\""; break;
    case list: out << "list"; break;
    case write_bfile: out << "write BFILE " << key; break;
    case open_bfile: out << "open BFILE " << key; break;
    case new_project: out << "new project"; break;
    case go_back: out << "new project, Esc on the question"; break;
  }
  return out.str();
}

}  // namespace model
