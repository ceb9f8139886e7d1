/*
 * Builds the findings of one check. Each public overload passes through add, which stamps the
 * rule's severity and name and the position, and then fills in just the fields its subject has.
 */
#include "check/check_table.hpp"

#include <cstdio>

// Use the returned reference at once: the next finding added to out_ may move it.
Finding& Report::add(long at, std::string text) {
  Finding& finding = out_.emplace_back();
  finding.severity = rule_.severity;
  finding.position = {kind_, at};
  finding.check = rule_.name;
  finding.text = std::move(text);
  return finding;
}

void Report::occupation(const Occupation& occupation, long at, std::string text) {
  Finding& finding = add(at, std::move(text));
  finding.ssn = occupation.ssn;
  finding.session = occupation.session;
  finding.date = occupation.date;
  finding.receiver = occupation.receiver;
}

void Report::occupation(const KeptOccupation& occupation, std::string_view receiver,
                        std::string text) {
  Finding& finding = add(occupation.at, std::move(text));
  finding.ssn = key_text(occupation.station, 4);
  finding.session = std::string(1, occupation.session);
  // A negative date leaves the finding's date empty.
  if (occupation.date >= 0) {
    char date[8];
    // The remainder keeps at most six digits, so text and terminator fit in eight bytes: 1995123
    // gives "995123".
    std::snprintf(date, sizeof date, "%06ld", occupation.date % 1000000);
    finding.date = date;
  }
  finding.receiver = receiver;
}

void Report::station(std::string_view ssn, long at, std::string text) {
  add(at, std::move(text)).ssn = ssn;
}

void Report::receiver(std::string_view jsin, long at, std::string text) {
  add(at, std::move(text)).receiver = jsin;
}

void Report::project(long at, std::string text) { add(at, std::move(text)); }
