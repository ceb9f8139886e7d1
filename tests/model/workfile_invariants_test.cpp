// The checker of the working file's shape: a file the program writes passes, and each
// rule broken is named at the record that breaks it.
#include "workfile_invariants.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::string>;

// A record of `code` with `fields` from column 11 on, blank-filled to 80 characters.
std::string rec(const std::string& code, const std::string& fields = {}) {
  // Six blanks, "*", the two-character code and "*" make ten characters, so the fields begin in
  // column 11. The resize would also cut fields longer than 70 characters.
  std::string r = "      *" + code + "*" + fields;
  r.resize(80, ' ');
  return r;
}
std::string occupation(const std::string& ssn) { return rec("25", ssn + "D0616AU010JRS067  "); }
std::string comment(const std::string& text) { return rec("26", text); }
std::string time_rec(const std::string& ssn, const std::string& date, const std::string& utc) {
  return rec("27", ssn + date + utc + "1.524");
}
// Without comments a group is three records, *25*, *27* and *27*, and both time records share the
// SSN and date the checker compares. More than three comments can be asked for, which is how the
// limit is tested.
Records group(const std::string& ssn, int comments = 0, const std::string& date = "960301") {
  Records g{occupation(ssn)};
  for (int i = 0; i < comments; ++i) g.push_back(comment("LINE " + std::to_string(i)));
  g.push_back(time_rec(ssn, date, "0800"));
  g.push_back(time_rec(ssn, date, "1000"));
  return g;
}
std::string station(const std::string& ssn) { return rec("80", ssn + "STATION " + ssn); }
std::string receiver(const std::string& jsin) { return rec("70", jsin + "   1000MMTRIMBLE"); }
std::string fix(const std::string& ssn) { return rec("90", ssn + "NGS   "); }
// The checker knows the first record by GEOM in column 11 and does not look at its code there. Met
// further on, the same record counts as one of the unknown code GV.
const Records HEADER = {rec("GV", "GEOMVECTNGS   NATIONAL GEODETIC SURVEY"), rec("10", "TITLE"),
                        rec("12", "950101951231"), rec("13", "WORLD GEODETIC SYS.-84   ")};

// Joins record lists in file order. The left one is taken by value, so shared lists such as HEADER
// stay unchanged.
Records operator+(Records a, const Records& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::string bytes(const Records& records) {
  std::string out;
  for (const std::string& r : records) out += r;
  return out;
}

TEST(WorkfileInvariants, FilesOfTheProgramsShapePass) {
  const Records cases[] = {
      {},
      HEADER,
      HEADER + group("0010", 3) + group("0010") + group("0020", 1) + Records{receiver("066")} +
          Records{station("0020"), station("0010"), fix("0010"), fix("0020")},
      HEADER + Records{receiver("066"), station("0030")},         // a station without occupations
      group("0010") + Records{receiver("066"), station("0010")},  // saved before any header
  };
  for (const Records& c : cases) EXPECT_EQ(model::first_violation(bytes(c)), "") << bytes(c);
  // The header is records 0-3 and the *25* record 4, so index 5 is the first *27*. Six digits in
  // columns 1-6 must pass just as six blanks do.
  Records numbered = HEADER + group("0010") + Records{station("0010")};
  numbered[5].replace(0, 6, "000060");  // a record read from a BFILE keeps its number
  EXPECT_EQ(model::first_violation(bytes(numbered)), "");
}

TEST(WorkfileInvariants, EachBrokenRuleIsNamedAtItsRecord) {
  // The cases below count on this layout: header 0-3, *25* at 4, *26* at 5, *27* at 6 and 7,
  // receiver at 8, station at 9, *90* at 10.
  const Records good = HEADER + group("0010", 1) +
                       Records{receiver("066"), station("0010"), fix("0010")};
  struct Case {
    const char* what;
    std::string file;
    std::string says;
  };
  std::string with_nul = bytes(good), with_lf = bytes(good), bad_frame = bytes(good);
  // Byte 80 * 5 + 20 = 420 is column 21 of record 5, since columns count from 1. The LF at byte
  // 559 is column 80 of record 6, and the X at byte 322 is column 3 of record 4.
  with_nul[80 * 5 + 20] = '\0';
  with_lf[80 * 6 + 79] = '\n';
  bad_frame[80 * 4 + 2] = 'X';
  // Behind the header g[0] and g[1] become records 4 and 5, so the replaced second *27* is record
  // 6 in both variants.
  Records g = group("0010");
  const Records other_ssn{g[0], g[1], time_rec("0020", "960301", "1000")};
  const Records other_date{g[0], g[1], time_rec("0010", "960302", "1000")};
  // The expected positions follow from the record counts. In the first case 80 * 7 + 40 gives 600
  // bytes, which is seven and a half records. With a group in front of the header, record 0 holds
  // no GEOM, the header check is passed by, and the walk stops at the GV record behind the three
  // group records, byte 240. Rules about tallies have no single record to name, so those cases
  // expect "whole file" instead.
  const Case cases[] = {
      {"a cut record", bytes(good).substr(0, 80 * 7 + 40),
       "whole file: the file is 600 bytes long"},
      {"a NUL", with_nul, "record 5 (byte 400): a NUL byte in column 21"},
      {"a line end", with_lf, "record 6 (byte 480): an LF byte in column 80"},
      {"columns 1-6", bad_frame, "record 4 (byte 320): columns 1-6"},
      {"a header behind other records", bytes(group("0010") + HEADER + Records{station("0010")}),
       "record 3 (byte 240): a record of the unknown code \"GV\""},
      {"header cut short", bytes(Records(HEADER.begin(), HEADER.begin() + 3)),
       "record 3 (byte 240): the file ends inside"},
      {"header out of order", bytes(Records{HEADER[0], HEADER[2], HEADER[1], HEADER[3]}),
       "record 1 (byte 80): header record *10*"},
      {"four comments", bytes(HEADER + group("0010", 4) + Records{station("0010")}),
       "record 4 (byte 320): an occupation group with 4 *26*"},
      {"one *27*", bytes(HEADER + Records{g[0], g[1], station("0010")}),
       "record 6 (byte 480): the occupation group of record 4 lacks"},
      {"*27* of another SSN", bytes(HEADER + other_ssn + Records{station("0010")}),
       "record 6 (byte 480): a *27* record whose SSN differs"},
      {"*27* of another date", bytes(HEADER + other_date + Records{station("0010")}),
       "record 6 (byte 480): the second *27* record's date differs"},
      {"a stray *26*",
       bytes(HEADER + Records{comment("X")} + group("0010") + Records{station("0010")}),
       "record 4 (byte 320): a *26* record outside"},
      {"a group after a receiver",
       bytes(HEADER + Records{receiver("066")} + group("0010") + Records{station("0010")}),
       "record 5 (byte 400): a record of the occupation groups after the receiver records"},
      {"a receiver after a station",
       bytes(HEADER + group("0010") + Records{station("0010"), receiver("066")}),
       "record 8 (byte 640): a record of the receiver records after the station records"},
      {"a station after a *90*",
       bytes(HEADER + group("0010") + Records{fix("0010"), station("0010")}),
       "record 8 (byte 640): a record of the station records after the *90* records"},
      {"an unknown code", bytes(HEADER + Records{rec("55")}),
       "record 4 (byte 320): a record of the unknown code \"55\""},
      {"two stations of one SSN",
       bytes(HEADER + group("0010") + Records{station("0010"), station("0010")}),
       "whole file: station \"0010\" has 2 *80* records"},
      {"an occupied station without *80*", bytes(HEADER + group("0010") + Records{station("0020")}),
       "whole file: station \"0010\" has occupations but no *80*"},
      {"two *90* of one SSN",
       bytes(HEADER + group("0010") + Records{station("0010"), fix("0010"), fix("0010")}),
       "whole file: station \"0010\" has 2 *90* records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fragment is enough: the message goes on with details and, for a record inside the file,
    // the record itself.
    EXPECT_NE(model::first_violation(c.file).find(c.says), std::string::npos)
        << model::first_violation(c.file);
  }
}

}  // namespace
