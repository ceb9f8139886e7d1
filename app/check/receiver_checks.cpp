#include "check/receiver_checks.hpp"

#include <algorithm>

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
  const ProjectFacts& facts = context.facts;
  for (const Key jsin : facts.receiver_order) {
    const std::string number = key_text(jsin, 3);
    if (is_blank(number)) continue;
    // The uses in the order of their dates and start times: each one that starts before the
    // latest end so far on its date overlaps that occupation.
    const ReceiverFacts& receiver = facts.receivers.at(jsin);
    std::vector<OccupationSummary> sorted;
    if (!receiver.uses_in_order) {
      sorted = receiver.uses;
      std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.date != b.date ? a.date < b.date : a.start < b.start;
      });
    }
    const std::vector<OccupationSummary>* uses = receiver.uses_in_order ? &receiver.uses : &sorted;
    const OccupationSummary* latest = nullptr;
    for (const OccupationSummary& use : *uses) {
      if (use.start < 0 || use.end < 0) continue;
      if (latest != nullptr && latest->date == use.date && use.start < latest->end &&
          latest->station != use.station) {
        report.occupation(use, number,
                          "receiver " + number + " is also at station " +
                              key_text(latest->station, 4) + " " + time_span(*latest) + " (" +
                              report.where(latest->at) + ")");
      }
      if (latest == nullptr || latest->date != use.date || use.end > latest->end) latest = &use;
    }
  }
}
