#pragma once
// What a user does to a project, as plain data: each operation names its keys and the
// values it types, so that a sequence of them can be replayed, in part or whole.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace model {

// The readings of the weather form, in the order of its members.
using Weather = std::array<std::string, 13>;

// The values of the occupation form a user types over what the form shows; a value not
// given is left as the form shows it.
struct OccupationTyping {
  std::optional<std::string> ssn, date, start_utc, end_utc, attn_hght, end_hght, uid, obs_init,
      jsin, dmi, cable_length;
  std::optional<std::string> stat_name, lat, longitude, elev, sta_type, sta_order;
  std::optional<std::array<std::string, 3>> comments;
  std::optional<bool> fix_toggle;
  std::optional<Weather> weather;  // the weather toggle set and these readings keyed
};

struct Op {
  enum Kind {
    header,       // the header form: values typed, then Save
    occupation,   // Occupation - Enter or edit: the key, the form typed, Save (once or twice)
    receiver,     // Receiver - Enter, or Edit (brought back first), then Save
    sort,         // Stations - Sort by a key
    list,         // Stations - List, left with Esc
    write_bfile,  // File - Write BFILE under a name
    open_bfile,   // File - Open BFILE of a name
    new_project,  // File - New project: the question left without writing, the project started
    go_back,      // File - New project, and Esc on the save question: back, nothing touched
  } kind;
  explicit Op(Kind k) : kind(k) {}

  // header
  std::optional<std::string> job_code, prj_title, sub_ag_abb, sub_agency, date_created, cop_name;
  std::optional<int> datum_row;
  // occupation: the key of r_b_file and the typing; a second save after more typing
  std::string ssn, session, date;
  OccupationTyping typing;
  std::optional<OccupationTyping> second;
  // receiver
  std::string jsin;
  bool bring_back = false;
  std::optional<std::string> new_jsin;                        // typed over the number brought back
  std::optional<std::array<std::string, 5>> receiver_values;  // equip_code, man, name, model, isn
  // sort, write_bfile, open_bfile
  std::string key;  // the sort key or the BFILE's name

  std::string describe() const;
};

}  // namespace model
