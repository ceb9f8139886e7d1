#include "views/occupation_clashes.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// An occupation with a date, ordered by date and start within its receiver's or its
// station's occupations: the date key (below 2^32) and the start (from -1) in one word.
struct Entry {
  std::uint64_t date_and_start;
  std::uint32_t occupation;
  bool operator<(const Entry& b) const {
    return date_and_start != b.date_and_start ? date_and_start < b.date_and_start
                                              : occupation < b.occupation;
  }
};

std::uint64_t date_and_start(const PictureOccupation& o) {
  return static_cast<std::uint64_t>(*o.date_key) << 32 | static_cast<std::uint32_t>(o.start + 1);
}

// Marks a and b when they clash; true when b ends after a (b is then the one of the two that
// the next of their group on that date is to be compared with).
bool compare(PictureOccupation& a, PictureOccupation& b) {
  const bool twice = a.ssn == b.ssn && a.session == b.session;
  const bool overlap = b.start >= 0 && a.end >= 0 && b.start < a.end;
  if (twice || overlap) a.in_error = b.in_error = true;
  return b.end > a.end;
}

// The entries of each receiver's (or each station's) occupations together, each group in
// the order of the file; `starts` gets where each group begins, and the end last.
void group_entries(const std::vector<PictureOccupation>& occupations, bool by_receiver,
                   std::uint32_t groups, std::vector<Entry>& entries,
                   std::vector<std::uint32_t>& starts) {
  const auto group_of = [&](const PictureOccupation& o) {
    return by_receiver ? o.receiver_group : o.ssn_group;
  };
  starts.assign(groups + 1, 0);
  for (const PictureOccupation& o : occupations)
    if (o.date_key) ++starts[group_of(o) + 1];
  for (std::size_t g = 1; g < starts.size(); ++g) starts[g] += starts[g - 1];
  entries.resize(starts.back());
  std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    const PictureOccupation& o = occupations[i];
    if (!o.date_key) continue;
    entries[next[group_of(o)]++] = {date_and_start(o), static_cast<std::uint32_t>(i)};
  }
}

// The clashes within each group when the file holds every group's occupations by date and
// start (as a file keyed day by day does): one pass in the file's order. False, with some of
// the clashes marked, when a group's occupations come out of that order.
bool mark_in_file_order(std::vector<PictureOccupation>& occupations, bool by_receiver,
                        std::uint32_t groups) {
  struct Group {
    std::uint64_t last = 0;    // the date and start of its occupation met last
    std::uint32_t latest = 0;  // of that date, the one that ends last so far
    bool met = false;
  };
  std::vector<Group> state(groups);
  for (std::size_t i = 0; i < occupations.size(); ++i) {
    PictureOccupation& o = occupations[i];
    if (!o.date_key) continue;
    const std::uint64_t key = date_and_start(o);
    Group& g = state[by_receiver ? o.receiver_group : o.ssn_group];
    if (g.met && key < g.last) return false;
    if (!g.met || g.last >> 32 != key >> 32 || compare(occupations[g.latest], o))
      g.latest = static_cast<std::uint32_t>(i);
    g.last = key;
    g.met = true;
  }
  return true;
}

}  // namespace

void mark_clashes(ProjectPicture& picture) {
  std::vector<PictureOccupation>& occupations = picture.occupations;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> starts;
  for (const bool by_receiver : {true, false}) {
    const std::uint32_t groups = by_receiver ? picture.receiver_groups : picture.ssn_groups;
    if (mark_in_file_order(occupations, by_receiver, groups)) continue;
    group_entries(occupations, by_receiver, groups, entries, starts);
    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
      const auto first = entries.begin() + starts[g], last = entries.begin() + starts[g + 1];
      if (!std::is_sorted(first, last)) std::sort(first, last);
      const Entry* latest = nullptr;  // of the same date, the one that ends last so far
      for (auto e = first; e != last; ++e) {
        if (latest == nullptr || latest->date_and_start >> 32 != e->date_and_start >> 32 ||
            compare(occupations[latest->occupation], occupations[e->occupation]))
          latest = &*e;
      }
    }
  }
}
