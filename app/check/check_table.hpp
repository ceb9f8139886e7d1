#pragma once
// The table of every project check: its name, its severity, when it runs and its limits.
// The limits are the check's settings; a caller may run the check with a changed copy.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.hpp"
#include "check/project_facts.hpp"
#include "check/record_values.hpp"

// A "*80*" record as the position checks read it.
struct StationRecord {
  std::string_view ssn, name, latitude, latitude_code, longitude, longitude_code;
  long at = 0;
  // The latitude and longitude read as angles (once, for every check that looks at them).
  std::optional<Angle> latitude_angle, longitude_angle;
};

// When a check runs: on each occupation once its group is read (with the records read so
// far), on each occupation group that stops short, on each station record, or once after
// the last record.
enum class Stage { EachOccupation, EachBrokenGroup, EachStationRecord, EndOfPass };

struct CheckRule;

// What a check sees, and where it says what it found.
class Report {
 public:
  Report(const CheckRule& rule, PositionKind kind, std::vector<Finding>& out)
      : rule_(rule), kind_(kind), out_(out) {}
  // A finding of this check at `at`, about an occupation, a station or a receiver.
  void occupation(const Occupation& occupation, long at, std::string text);
  // The same, the text made by `text()` only when it is said: the checks run for every
  // occupation and say something of few, and the making of a text kept out of their way
  // keeps them short.
  template <class MakeText>
  [[gnu::noinline]] void occupation_with(const Occupation& occupation, long at, MakeText text) {
    this->occupation(occupation, at, text());
  }
  // About an occupation kept from earlier in the pass.
  void occupation(const KeptOccupation& occupation, std::string_view receiver, std::string text);
  void station(std::string_view ssn, long at, std::string text);
  void receiver(std::string_view jsin, long at, std::string text);
  void project(long at, std::string text);
  std::string where(long at) const { return position_text({kind_, at}); }

 private:
  Finding& add(long at, std::string text);
  const CheckRule& rule_;
  PositionKind kind_;
  std::vector<Finding>& out_;
};

struct CheckContext {
  const ProjectFacts& facts;
  const CheckRule& rule;
  const Occupation* occupation = nullptr;         // EachOccupation
  const StationRecord* station_record = nullptr;  // EachStationRecord
};

using CheckFunction = void (*)(const CheckContext&, Report&);

struct CheckRule {
  std::string_view name;
  Severity severity;
  Stage stage;
  CheckFunction run;
  double limit = 0;         // the check's threshold, in the unit `what` names
  double second_limit = 0;  // a second one where the check has two
  std::string_view what;    // what it looks for, for the README and the help
};

// The checks with their default severities and limits.
std::span<const CheckRule> default_check_table();
// The rule of that name in the default table (null when there is none).
const CheckRule* default_check(std::string_view name);
