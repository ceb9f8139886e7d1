#include "check/receiver_checks.hpp"

#include "check/occupation_checks.hpp"
#include "check/record_values.hpp"

void check_receiver_unknown(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const Key jsin : facts.receiver_order) {
    const ReceiverFacts& receiver = facts.receivers.at(jsin);
    if (receiver.receiver_at != 0) continue;
    const std::string number = key_text(jsin, 3);
    for (const OccupationSummary& use : receiver.uses) {
      const std::string text = is_blank(number)
                                   ? std::string("the occupation has no receiver number")
                                   : "receiver " + number + " has no receiver record \"*70*\"";
      report.occupation(use, number, text);
    }
  }
}

void check_receiver_unused(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const Key jsin : facts.receiver_order) {
    const ReceiverFacts& receiver = facts.receivers.at(jsin);
    if (receiver.receiver_at == 0 || !receiver.uses.empty()) continue;
    const std::string number = key_text(jsin, 3);
    report.receiver(number, receiver.receiver_at,
                    "receiver " + number + " is used by no occupation");
  }
}

void check_receiver_two_places(const CheckContext& context, Report& report) {
  const Occupation& o = *context.occupation;
  if (is_blank(o.receiver)) return;
  const auto receiver = context.facts.receivers.find(key_of(o.receiver));
  if (receiver == context.facts.receivers.end()) return;
  const Key station = key_of(o.ssn);
  for (const OccupationSummary& earlier : receiver->second.uses) {
    if (earlier.station == station || !times_overlap(earlier, o)) continue;
    report.occupation(o, o.occupation_at,
                      "receiver " + std::string(o.receiver) + " is also at station " +
                          key_text(earlier.station, 4) + " " + time_span(earlier) + " (" +
                          report.where(earlier.at) + ")");
    return;
  }
}
