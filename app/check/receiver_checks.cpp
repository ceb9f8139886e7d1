/*
 * Compares the receivers gathered during the pass with their records and with their own
 * occupations, and reports what disagrees. Each check loops over the receivers in ProjectFacts and
 * only reads them, so the checks need the finished pass but no order among themselves. A
 * receiver's uses are mere places in station_uses, so each is fetched there before it is compared
 * or turned into a KeptOccupation for the report.
 */
#include "check/receiver_checks.hpp"

#include <algorithm>

#include "check/occupation_checks.hpp"
#include "check/record_values.hpp"

void check_receiver_unknown(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const ReceiverFacts& receiver : facts.receivers) {
    if (receiver.receiver_at != 0) continue;
    const std::string number = key_text(receiver.jsin, 3);
    const std::string text = is_blank(number)
                                 ? std::string("the occupation has no receiver number")
                                 : "receiver " + number + " has no receiver record \"*70*\"";
    facts.receiver_uses.for_each(receiver.uses, [&](std::uint32_t use) {
      report.occupation(facts.kept(facts.station_uses.item(use)), number, text);
      return true;
    });
  }
}

void check_receiver_unused(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const ReceiverFacts& receiver : facts.receivers) {
    if (receiver.receiver_at == 0 || !receiver.uses.empty()) continue;
    const std::string number = key_text(receiver.jsin, 3);
    report.receiver(number, receiver.receiver_at,
                    "receiver " + number + " is used by no occupation");
  }
}

namespace {
// (Apart, so that the comparison of every use stays short.)
[[gnu::noinline]] void say_two_places(const ProjectFacts& facts, Report& report,
                                      const std::string& number, const StationUse& latest,
                                      const StationUse& use) {
  // The finding lands on the use that starts later; the earlier one appears only in its text.
  const KeptOccupation earlier = facts.kept(latest);
  report.occupation(facts.kept(use), number,
                    "receiver " + number + " is also at station " + key_text(earlier.station, 4) +
                        " " + time_span(earlier) + " (" + report.where(earlier.at) + ")");
}
}  // namespace

void check_receiver_two_places(const CheckContext& context, Report& report) {
  const ProjectFacts& facts = context.facts;
  for (const ReceiverFacts& receiver : facts.receivers) {
    const std::string number = key_text(receiver.jsin, 3);
    // Blank numbers share one entry without being one receiver, so overlaps there mean nothing.
    if (is_blank(number)) continue;
    // The uses in the order of their dates and start times: each one that starts before the
    // latest end so far on its date overlaps that occupation.
    const StationUse* latest = nullptr;
    const auto compare = [&](const StationUse& use) {
      const int start = use.times.start(), end = use.times.end();
      if (start < 0 || end < 0) return true;
      // Starting exactly at the latest end is no overlap. With 0800-1200 at A, 0900-1000 at B and
      // 1100-1300 at C, both B and C are reported against A, since B's earlier end leaves A as
      // latest.
      if (latest != nullptr && latest->date == use.date && start < latest->times.end() &&
          latest->station != use.station)
        say_two_places(facts, report, number, *latest, use);
      // A pointer is kept, so the uses must stay in place until the receiver is done.
      if (latest == nullptr || latest->date != use.date || end > latest->times.end()) latest = &use;
      return true;
    };
    if (receiver.uses_in_order) {
      facts.receiver_uses.for_each(
          receiver.uses, [&](std::uint32_t use) { return compare(facts.station_uses.item(use)); });
      continue;
    }
    std::vector<StationUse> sorted;
    sorted.reserve(receiver.uses.size);
    facts.receiver_uses.for_each(receiver.uses, [&](std::uint32_t use) {
      return sorted.push_back(facts.station_uses.item(use)), true;
    });
    // Equal starts keep their list order; unreadable starts, held as -1, sort first within their
    // date and compare skips them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      return a.date != b.date ? a.date < b.date : a.times.start() < b.times.start();
    });
    for (const StationUse& use : sorted) compare(use);
  }
}
