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
    entries[next[group_of(o)]++] = {
        static_cast<std::uint64_t>(*o.date_key) << 32 | static_cast<std::uint32_t>(o.start + 1),
        static_cast<std::uint32_t>(i)};
  }
}

}  // namespace

void mark_clashes(ProjectPicture& picture) {
  std::vector<PictureOccupation>& occupations = picture.occupations;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> starts;
  for (const bool by_receiver : {true, false}) {
    group_entries(occupations, by_receiver,
                  by_receiver ? picture.receiver_groups : picture.ssn_groups, entries, starts);
    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
      const auto first = entries.begin() + starts[g], last = entries.begin() + starts[g + 1];
      // A file keyed day by day holds each group in order already.
      if (!std::is_sorted(first, last)) std::sort(first, last);
      const Entry* latest = nullptr;  // of the same date, the one that ends last so far
      for (auto e = first; e != last; ++e) {
        if (latest != nullptr && latest->date_and_start >> 32 == e->date_and_start >> 32) {
          PictureOccupation& a = occupations[latest->occupation];
          PictureOccupation& b = occupations[e->occupation];
          const bool twice = a.ssn == b.ssn && a.session == b.session;
          const bool overlap = b.start >= 0 && a.end >= 0 && b.start < a.end;
          if (twice || overlap) a.in_error = b.in_error = true;
          if (b.end > a.end) latest = &*e;
        } else {
          latest = &*e;
        }
      }
    }
  }
}
