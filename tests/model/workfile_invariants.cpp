/*
 * Reads a working file as 80-character records and returns a text for the first rule found broken,
 * or an empty text. Checker first settles the size, stray bytes, columns 1-10 and the header,
 * because the later steps cut fields at fixed columns and count on whole records. A cursor then
 * moves through the remaining records, with the part reached so far kept beside it to hold the
 * order, while stations, *90* records and occupied SSNs are tallied. The tallies are judged after
 * the last record, so a rule broken at one record is reported ahead of one about the whole file.
 */
#include "workfile_invariants.hpp"

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace model {
namespace {

constexpr std::size_t REC = 80;

// Offsets here count from 0 and columns from 1: the code stands in columns 8-9, the SSN in 11-14
// and the date in 15-20.
std::string_view code(std::string_view r) { return r.substr(7, 2); }
std::string_view ssn(std::string_view r) { return r.substr(10, 4); }
std::string_view date(std::string_view r) { return r.substr(14, 6); }

// The parts of the file, in the order they must come.
enum class Part { header, groups, receivers, stations, fixes };
// Indexed by the value of Part, so both lists must keep the same order.
const char* const PART_NAMES[] = {"the header records", "the occupation groups",
                                  "the receiver records", "the station records",
                                  "the *90* records"};

// Good for one run: the cursor and the tallies are not reset. The file is held as a view, so its
// bytes must outlive the checker.
class Checker {
 public:
  explicit Checker(std::string_view file) : file_(file) {}

  std::string run() {
    if (file_.size() % REC != 0) {
      return say_at_end("the file is " + std::to_string(file_.size()) +
                        " bytes long, not a whole number of 80-character records");
    }
    for (std::size_t at = 0; at < file_.size(); ++at) {
      const char c = file_[at];
      if (c == '\0' || c == '\r' || c == '\n') {
        const char* what = c == '\0' ? "a NUL" : c == '\r' ? "a CR" : "an LF";
        return say(at / REC, std::string(what) + " byte in column " + std::to_string(at % REC + 1));
      }
    }
    // Set after the byte scan, so say() quotes no record for a stray byte and the NUL or line end
    // does not land in the message.
    count_ = file_.size() / REC;
    if (count_ == 0) return {};
    if (std::string e = check_frames(); !e.empty()) return e;
    if (std::string e = check_header(); !e.empty()) return e;
    // A header takes records 0 to 3, already checked, so the walk starts at 4; without one it
    // starts at 0.
    for (k_ = record(0).substr(10, 4) == "GEOM" ? 4 : 0; k_ < count_;) {
      if (std::string e = check_next(); !e.empty()) return e;
    }
    for (const auto& [s, n] : stations_) {
      if (n > 1)
        return say_at_end("station " + quoted(s) + " has " + std::to_string(n) + " *80* records");
    }
    for (const std::string& s : occupied_) {
      if (!stations_.contains(s))
        return say_at_end("station " + quoted(s) + " has occupations but no *80* record");
    }
    for (const auto& [s, n] : fixes_) {
      if (n > 1)
        return say_at_end("station " + quoted(s) + " has " + std::to_string(n) + " *90* records");
    }
    return {};
  }

 private:
  std::string_view record(std::size_t k) const { return file_.substr(k * REC, REC); }

  static std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

  // k may equal count_ when a record is wanted past the end: the position is still given, but
  // there is no record to quote.
  std::string say(std::size_t k, const std::string& what) const {
    std::ostringstream out;
    out << "record " << k << " (byte " << k * REC << "): " << what;
    if (k < count_) out << "\n  " << record(k);
    return out.str();
  }
  std::string say_at_end(const std::string& what) const { return "the whole file: " + what; }

  // Columns 1-6 blank or a sequence number, "*" in columns 7 and 10.
  std::string check_frames() const {
    for (std::size_t k = 0; k < count_; ++k) {
      const std::string_view r = record(k);
      const std::string_view seq = r.substr(0, 6);
      const bool blank = seq == "      ";
      bool digits = true;
      for (char c : seq) digits = digits && std::isdigit(static_cast<unsigned char>(c));
      if (!blank && !digits) return say(k, "columns 1-6 are neither blanks nor a sequence number");
      if (r[6] != '*' || r[9] != '*') return say(k, "no \"*\" in column 7 or 10");
    }
    return {};
  }

  std::string check_header() const {
    // Four characters decide whether a header is there; the full GEOMVECT is asked for afterwards,
    // so a first record damaged behind GEOM is reported as a bad header.
    if (record(0).substr(10, 4) != "GEOM") return {};  // records saved before any header
    if (count_ < 4) return say(count_, "the file ends inside the four header records");
    if (record(0).substr(10, 8) != "GEOMVECT")
      return say(0, "the first record is no header record");
    const char* const codes[] = {"10", "12", "13"};
    for (std::size_t k = 1; k < 4; ++k) {
      if (code(record(k)) != codes[k - 1])
        return say(k, "header record *" + std::string(codes[k - 1]) + "* expected");
    }
    return {};
  }

  // A part may be skipped or go on, but not be returned to: after a station record (3) a receiver
  // record (2) is refused.
  std::string enter(Part part) {
    if (part < part_) {
      return say(k_, std::string("a record of ") + PART_NAMES[static_cast<int>(part)] + " after " +
                         PART_NAMES[static_cast<int>(part_)]);
    }
    part_ = part;
    return {};
  }

  // Checks the record (or group) at k_ and moves past it.
  std::string check_next() {
    const std::string_view r = record(k_);
    const std::string_view c = code(r);
    if (c == "25") {
      if (std::string e = enter(Part::groups); !e.empty()) return e;
      return check_group();
    }
    if (c == "70") {
      if (std::string e = enter(Part::receivers); !e.empty()) return e;
    } else if (c == "80") {
      if (std::string e = enter(Part::stations); !e.empty()) return e;
      ++stations_[std::string(ssn(r))];
    } else if (c == "90") {
      if (std::string e = enter(Part::fixes); !e.empty()) return e;
      ++fixes_[std::string(ssn(r))];
    } else if (c == "26" || c == "27") {
      return say(k_, "a *" + std::string(c) + "* record outside an occupation group");
    } else {
      return say(k_, "a record of the unknown code " + quoted(c));
    }
    ++k_;
    return {};
  }

  // With two *26* records behind a *25* at record 4, k stops at 7, the *27* records must be 7 and
  // 8, and k_ ends at 9.
  std::string check_group() {
    const std::size_t first = k_;
    const std::string_view head = record(first);
    std::size_t k = first + 1;
    while (k < count_ && code(record(k)) == "26") ++k;
    const std::size_t comments = k - first - 1;
    if (comments > 3)
      return say(first, "an occupation group with " + std::to_string(comments) + " *26* records");
    for (std::size_t t = k; t < k + 2; ++t) {
      if (t >= count_ || code(record(t)) != "27")
        return say(t, "the occupation group of record " + std::to_string(first) +
                          " lacks its two *27* records");
      if (ssn(record(t)) != ssn(head))
        return say(t,
                   "a *27* record whose SSN differs from its *25* record's " + quoted(ssn(head)));
    }
    // The loop above has shown that both records exist, so reading k + 1 stays inside the file.
    if (date(record(k)) != date(record(k + 1)))
      return say(k + 1, "the second *27* record's date differs from the first's " +
                            quoted(date(record(k))));
    occupied_.insert(std::string(ssn(head)));
    k_ = k + 2;
    return {};
  }

  std::string_view file_;
  std::size_t count_ = 0;
  std::size_t k_ = 0;
  Part part_ = Part::header;
  std::map<std::string, int> stations_;
  std::map<std::string, int> fixes_;
  std::set<std::string> occupied_;
};

}  // namespace

std::string first_violation(std::string_view file) { return Checker(file).run(); }

}  // namespace model
