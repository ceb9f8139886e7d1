#pragma once
// A plain model of what a project must hold, kept beside the program while a test keys it
// through the callbacks: the header, the occupations in file order with the records each
// must have, the receivers, the stations with the values last saved for them, and the
// "*90*" records. The working file it stands for is built from it record by record.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "records/form_records.hpp"

namespace model {

// An occupation as it was saved: the form's values, its readings and the group of
// records ("*25*", "*26*"s, both "*27*") they gave at the time.
struct Occupation {
  B_FILE form;
  WEATHRFM weather;
  std::vector<std::string> group;
};

struct Project {
  bool has_header = false;
  NWPRJFRM header{};
  std::vector<Occupation> occupations;     // in file order
  std::vector<INSTRFRM> receivers;         // in file order
  std::vector<std::string> station_order;  // SSNs in file order
  std::map<std::string, B_FILE> stations;  // by SSN: the values last saved
  std::vector<std::string> fixes;          // "*90*" records, in file order

  // The records of the working file this project is, in order.
  std::vector<std::string> records() const;

  // The occupation whose SSN, date and start time are these (padded texts), or -1.
  int occupation_at(const std::string& ssn, const std::string& date,
                    const std::string& start) const;
  // The occupation of this SSN, session and date, or -1.
  int occupation_of(const std::string& ssn, const std::string& session,
                    const std::string& date) const;
  // The last occupation of the station in file order, or -1.
  int last_of_station(const std::string& ssn) const;
  bool is_fixed(const std::string& ssn) const;
  int receiver_of(const std::string& jsin) const;

  // Saving `form` with `weather`: the occupation `at` rewritten, or a new one added (at
  // -1); the station's values taken, the "*90*" added when the form's fix toggle is set.
  // The day of the year counts in `century`, the "*90*" takes the agency of `shown`, the
  // header as the header form holds it (a new project saved before its header has the
  // last project's). Returns the index of the occupation saved.
  int save(int at, const B_FILE& form, const WEATHRFM& weather, const NWPRJFRM& shown,
           const std::string& century);
  void save_receiver(const INSTRFRM& receiver);
  // The occupation `at` taken out, with its station's records when it was the station's last.
  void remove(int at);
  // Whether a record of the project carries the SSN.
  bool holds_ssn(const std::string& ssn) const;
  // The station `from` given the SSN `to` in its records and its occupations' records.
  void renumber(const std::string& from, const std::string& to);
  // The station records ordered by this sort key, as the Sort button does.
  void sort_stations(const std::string& key);
};

// A member's text blank-filled to the member's width.
template <std::size_t N>
std::string padded(const char (&member)[N]) {
  std::string text(member, ::strnlen(member, N));
  text.resize(N - 1, ' ');
  return text;
}

}  // namespace model
