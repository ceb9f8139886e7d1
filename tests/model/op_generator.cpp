/*
 * Draws random user operations from a seeded stream: one weighted roll picks the kind and further
 * draws fill in what the user types. The project passed in is only read, to find known stations,
 * existing occupations and sessions still free. The random stream is the only state that changes,
 * and each draw moves it on. An operation therefore depends on the seed, the project and all calls
 * made before, and adding, dropping or reordering a draw changes what follows for the same seed.
 */
#include "op_generator.hpp"

#include <cstdio>

namespace model {
namespace {

// station_name picks from exactly ten words, so the count and its pick(10) must change together.
// Upper and lower case are mixed, which gives a sort by name both to order.
const char* const WORDS[] = {"GAITHERSBURG", "ANNAPOLIS",  "beacon", "Ridge", "TOWER",
                             "MARK",         "SOUTH BASE", "north",  "HILL",  "A"};
// The eight letters free_session draws from with pick(8). "Z" is not among them, and next() relies
// on that for a key that names no occupation.
const char* const SESSIONS = "ABCDEFGH";

// Two digits with a leading zero, 5 becoming "05". Callers stay below 100, since a larger number
// would widen the fixed columns.
std::string two(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

// The step 7 shares no factor with 10000, so the numbers wrap without meeting: k = 0 gives 0010, k
// = 1427 gives 9999 and k = 1428 gives 0006.
std::string OpGenerator::ssn_of(int k) const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", (10 + 7 * k) % 10000);  // distinct for k < 10000
  return text;
}

std::string OpGenerator::any_ssn() { return ssn_of(pick(stations_)); }

// YYMMDD in the years 90 to 99. Days stop at 28, so the date exists in every month.
std::string OpGenerator::date() {
  return two(90 + pick(10)) + two(1 + pick(12)) + two(1 + pick(28));
}

// Wraps at midnight without touching a date: "2330" and 60 minutes are 1470, less 1440 is 30, so
// "0030". hhmm must hold four digits, as std::stoi throws on blanks.
std::string OpGenerator::time_after(const std::string& hhmm, int minutes) {
  const int at = (std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2, 2)) + minutes) %
                 1440;
  return two(at / 60) + two(at % 60);
}

// Station names differ from station to station, so that a sort by name has one order.
std::string OpGenerator::station_name(const std::string& ssn) {
  return std::string(WORDS[pick(10)]) + " " + ssn;
}

// Fills zero to three lines from the top and leaves the rest empty. The kinds cover the edges of
// the rule for a line in use, and a line of 69 characters, one short of the record's 70 columns.
std::array<std::string, 3> OpGenerator::comments() {
  std::array<std::string, 3> lines;
  const int used = pick(4);
  for (int i = 0; i < 3; ++i) {
    if (i >= used) continue;
    switch (pick(5)) {
      case 0: lines[static_cast<std::size_t>(i)] = "  TWO BLANKS FIRST: NO RECORD"; break;
      case 1: lines[static_cast<std::size_t>(i)] = " X ONE BLANK FIRST"; break;
      case 2:
        lines[static_cast<std::size_t>(i)] = std::string(69, static_cast<char>('A' + pick(26)));
        break;
      default: lines[static_cast<std::size_t>(i)] = "COMMENT " + std::to_string(pick(1000)); break;
    }
  }
  return lines;
}

Weather OpGenerator::weather() {
  // The order is that of the member table in the driver's type_weather, which pairs the readings
  // by index; the 13 of pick(13) is their count.
  Weather w = {
      two(10 + pick(20)) + ".5",   two(10 + pick(20)) + ".0", "C",
      two(5 + pick(20)) + ".0",    two(5 + pick(20)) + ".5",  "C",
      "0" + two(pick(100)),        "0" + two(pick(100)),      "10" + two(pick(30)) + ".2",
      "10" + two(pick(30)) + ".8", chance(0.5) ? "MB" : "IN", chance(0.5) ? "CLEAR" : "RAIN",
      chance(0.5) ? "FOG" : ""};
  // Now and then a reading left empty: the weather toggle blank-fills it.
  if (chance(0.2)) w[static_cast<std::size_t>(pick(13))].clear();
  return w;
}

std::string OpGenerator::free_session(const Project& project, const std::string& ssn,
                                      const std::string& d) {
  // Eight random tries, not a search of all letters. The "H" after them is unchecked, so the key
  // may name an occupation that exists; the driver then expects that one to be brought back.
  for (int tries = 0; tries < 8; ++tries) {
    const std::string s(1, SESSIONS[pick(8)]);
    if (project.occupation_of(ssn, s, d) < 0) return s;
  }
  return "H";
}

void OpGenerator::station_typing(OccupationTyping& t, const std::string& ssn) {
  t.stat_name = station_name(ssn);
  t.lat = two(pick(90)) + " 59 12.34";
  t.longitude = "0" + two(pick(100)) + " 51 23.45";
  t.elev = std::to_string(100 + pick(800)) + ".5";
  t.sta_type = std::string(1, "ABC"[pick(3)]);
  t.sta_order = std::string(1, "123"[pick(3)]);
}

// With full set each value is given. Otherwise each is left out by a draw of its own, and what is
// left out stays as it stands on the form. On a project without a header that can leave the datum
// empty, which the driver expects to be refused.
Op OpGenerator::header_op(bool full) {
  Op op{Op::header};
  if (full || chance(0.2)) {
    // Now and then a job code that is also a record code: the header record must still
    // count as no record of that code.
    const char* const codes[] = {"10", "12", "13", "25", "26", "27", "70", "80", "90"};
    op.job_code = chance(0.3) ? std::string(codes[pick(9)])
                              : std::string(1, "GNA"[pick(3)]) + std::string(1, "VXB"[pick(3)]);
  }
  if (full || chance(0.5)) op.prj_title = "NETWORK " + std::to_string(pick(100));
  if (full || chance(0.3)) op.sub_ag_abb = std::string("NGS") + std::to_string(pick(10));
  if (full || chance(0.3)) op.sub_agency = "NATIONAL GEODETIC SURVEY " + std::to_string(pick(10));
  // Creation dates in two centuries, so that the century the program takes from the first two
  // digits changes between "19" and "20".
  if (full || chance(0.1)) op.date_created = chance(0.8) ? "19951115" : "20010203";
  if (full || chance(0.3)) op.cop_name = "SURVEYOR " + std::to_string(pick(10));
  if (full || chance(0.3)) op.datum_row = pick(4);
  return op;
}

Op OpGenerator::new_occupation(const Project& project, const std::string& ssn) {
  Op op{Op::occupation};
  op.ssn = ssn;
  OccupationTyping& t = op.typing;
  const int last = project.last_of_station(ssn);
  std::string start;
  if (last >= 0 && chance(0.4)) {
    // A session back to back with one before it: its start is the other's end.
    const B_FILE& before = project.occupations[static_cast<std::size_t>(last)].form;
    op.date = padded(before.date);
    start = padded(before.end_utc);
  } else {
    op.date = date();
    start = two(pick(22)) + two(pick(60));
  }
  // Drawn after the date, because a session is free only for one SSN on one date.
  op.session = free_session(project, ssn, op.date);
  t.start_utc = start;
  t.end_utc = time_after(start, 30 + pick(240));
  // 1100 to 1899, less 1000, is always three digits, so the height reads "1.100" to "1.899" with
  // no zeros to fill in.
  const int start_mm = 1100 + pick(800);
  t.attn_hght = "1." + std::to_string(start_mm - 1000);
  // Measured again at the end: the same height (left empty) or a few millimetres off.
  if (chance(0.4)) t.end_hght = "1." + std::to_string(start_mm - 1000 + 1 + pick(30));
  // A station's first occupation needs these typed. For a later one the retrieval brings them from
  // the station's last occupation, so they are mostly left alone.
  if (last < 0 || chance(0.3)) {
    t.uid = "U" + ssn.substr(1);
    t.obs_init = chance(0.5) ? "JRS" : "KLM";
    t.jsin = "0" + two(1 + pick(receivers_));
    t.dmi = chance(0.5) ? "D" : "";
    t.cable_length = two(pick(100));
  }
  if (!project.stations.contains(ssn) || chance(0.3)) station_typing(t, ssn);
  t.comments = comments();
  if (chance(0.2)) t.fix_toggle = true;
  if (chance(0.7)) t.weather = weather();
  // A second save with no retrieval between. If its date and start change too, the program must
  // still find the group by the keys the first save left.
  if (chance(0.15)) {
    OccupationTyping again;
    again.end_utc = time_after(start, 300);
    if (chance(0.5)) again.comments = comments();
    if (chance(0.3)) {
      again.date = date();
      again.start_utc = two(pick(22)) + two(pick(60));
    }
    op.second = again;
  }
  return op;
}

// The project must hold an occupation, as pick(0) has no valid range; next() checks this. The key
// is copied from the stored form, so the retrieval finds that occupation.
Op OpGenerator::edit_occupation(const Project& project) {
  const Occupation& o = project.occupations[static_cast<std::size_t>(
      pick(static_cast<int>(project.occupations.size())))];
  Op op{Op::occupation};
  op.ssn = padded(o.form.ssn);
  op.session = padded(o.form.session);
  op.date = padded(o.form.date);
  OccupationTyping& t = op.typing;
  if (chance(0.5)) t.end_utc = time_after(padded(o.form.start_utc), 60 + pick(120));
  // Edited heights start at 2.100 and new ones end below 2, so an edited height differs from one
  // new_occupation gave.
  if (chance(0.3)) t.attn_hght = "2." + std::to_string(100 + pick(900));
  if (chance(0.2)) t.end_hght = chance(0.5) ? "" : "2." + std::to_string(100 + pick(900));
  if (chance(0.6)) t.comments = comments();
  if (chance(0.2)) t.fix_toggle = chance(0.5);
  if (chance(0.3)) t.weather = weather();
  if (chance(0.2)) t.stat_name = station_name(op.ssn);
  if (chance(0.1)) t.date = date();
  if (chance(0.1)) t.start_utc = two(pick(22)) + two(pick(60));
  if (chance(0.1)) t.jsin = "0" + two(1 + pick(receivers_));
  if (chance(0.05)) {
    // The SSN changed (and the name with it, names staying one per station): the save
    // makes a group of its own for that station.
    t.ssn = any_ssn();
    t.stat_name = station_name(*t.ssn);
  }
  return op;
}

// The five values go by position: the driver sets equip_code, ins_man, ins_name, ins_model and isn
// from them in this order.
Op OpGenerator::receiver_op(const std::string& jsin) {
  Op op{Op::receiver};
  op.jsin = jsin;
  op.receiver_values = std::array<std::string, 5>{
      std::to_string(100 + pick(900)), chance(0.5) ? "TRIMBLE" : "ASHTECH",
      "GEODETIC RECEIVER " + std::to_string(pick(10)), "M" + std::to_string(pick(1000)),
      "SN" + std::to_string(pick(100000))};
  return op;
}

// Each bound less the one before is a share in percent: 38 new occupations, 22 edits, 3 unknown
// keys, 10 receivers and so on. Removing and renumbering are never drawn here.
Op OpGenerator::next(const Project& project) {
  if (!project.has_header && chance(0.6)) return header_op(true);
  const int roll = pick(100);
  if (roll < 38)
    return new_occupation(project, chance(0.5) && !project.station_order.empty()
                                       ? project.station_order[static_cast<std::size_t>(
                                             pick(static_cast<int>(project.station_order.size())))]
                                       : any_ssn());
  if (roll < 60) {
    if (project.occupations.empty()) return new_occupation(project, any_ssn());
    return edit_occupation(project);
  }
  if (roll < 63) {
    // A key that names no occupation of the file: a new occupation on a date of its own.
    Op op = new_occupation(project, any_ssn());
    op.session = "Z";
    return op;
  }
  if (roll < 73) {
    Op op = receiver_op("0" + two(1 + pick(receivers_)));
    op.bring_back = chance(0.4);
    // A receiver brought back is sometimes saved just as it came, and sometimes under another
    // number, which may be one the project holds already.
    if (op.bring_back && chance(0.3)) op.receiver_values.reset();
    if (op.bring_back && chance(0.1)) op.new_jsin = "0" + two(1 + pick(receivers_));
    return op;
  }
  if (roll < 78) {
    Op op{Op::sort};
    const char* const keys[] = {"SSN", "STATION NAME", "ssn"};
    op.key = keys[pick(3)];
    return op;
  }
  if (roll < 82) return Op(Op::list);
  if (roll < 86) return header_op(false);
  if (roll < 92) {
    Op op{Op::write_bfile};
    // Just two names, so a later write often replaces an earlier file and an open often finds one
    // written.
    op.key = chance(0.5) ? "FIRST.BFL" : "SECOND.BFL";
    return op;
  }
  if (roll < 97) {
    Op op{Op::open_bfile};
    op.key = chance(0.5) ? "FIRST.BFL" : "SECOND.BFL";
    return op;
  }
  // Kept to one roll in a hundred, half of it for a new project, since that empties all that was
  // built up.
  if (roll < 98) return Op(chance(0.5) ? Op::new_project : Op::go_back);
  return header_op(false);
}

}  // namespace model
