/*
 * Cross-checks stations against their occupations and looks for identifiers and names shared
 * between SSNs. The first two checks walk the stations gathered in the facts, while the other
 * three look at the one occupation or station record the context points to, which must be set.
 * Lookups go by key, and the keys are turned back to text for the message.
 */
#include "check/station_checks.hpp"

#include "check/record_values.hpp"

void check_station_record_missing(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const StationFacts& station : facts.stations) {
    // A station_at of 0 means that no station record was met. Without occupations there is no
    // place to report either.
    if (station.station_at != 0 || station.occupations.empty()) continue;
    const std::string text = key_text(station.ssn, 4);
    report.occupation(facts.kept(facts.station_uses.front(station.occupations)), "",
                      "station " + text + " has no station record \"*80*\"");
  }
}

void check_station_unoccupied(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const StationFacts& station : facts.stations) {
    if (station.station_at == 0 || !station.occupations.empty()) continue;
    const std::string text = key_text(station.ssn, 4);
    report.station(text, station.station_at, "station " + text + " has no occupation");
  }
}

void check_ssn_two_identifiers(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  // With no known identifier for the station there is nothing to compare with.
  if (o.station == nullptr || !o.station->uid_known) return;
  const std::string_view first(o.station->uid.data(), o.station->uid.size());
  // Whole fields are compared, blanks included; they are trimmed just for the message. A blank
  // identifier is no second one.
  if (first != o.uid && !is_blank(o.uid)) {
    report.occupation_with(o, o.occupation_at, [&] {
      return "station " + std::string(o.ssn) + " has the identifiers " +
             std::string(trimmed(first)) + " and " + std::string(trimmed(o.uid));
    });
  }
}

void check_identifier_two_ssns(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  // The station's own identifier met again was told the first time.
  if (o.station != nullptr && o.station->uid_known &&
      std::string_view(o.station->uid.data(), o.station->uid.size()) == o.uid)
    return;
  if (is_blank(o.uid)) return;
  // The index gives a place in facts.stations, or NONE for an identifier it does not hold.
  const std::uint32_t place = context.facts.station_of_uid.find(key_of(o.uid));
  if (place == KeyIndex::NONE) return;
  const Key owner = context.facts.stations[place].ssn;
  // The same SSN as owner is no conflict.
  if (owner == key_of(o.ssn)) return;
  report.occupation_with(o, o.occupation_at, [&] {
    return "the identifier " + std::string(trimmed(o.uid)) + " is also station " +
           key_text(owner, 4) + "'s";
  });
}

void check_name_two_ssns(const CheckContext& context, Report& report) {
  const StationRecord& s = *context.station_record;
  const std::string_view name = trimmed(s.name);
  if (name.empty()) return;
  const std::optional<Key> owner = context.facts.ssn_of_name.find(name);
  // The name's owner may be this very SSN, as when its own record was entered under the name.
  if (!owner || *owner == key_of(s.ssn)) return;
  report.station(
      s.ssn, s.at,
      "the name " + std::string(name) + " is also station " + key_text(*owner, 4) + "'s");
}
