// The sort of the station records: sort80 (the Sort button of sortfrm) and sortlist.
#include "callbacks/station_sort.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "records/record_tables.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

// An entry's key and its position. The key is its columns KEY, shorter where the entry ends
// (its first NUL) inside them; it is held as words of eight characters, the first the most
// significant, with NULs after its end, so that keys compare as texts (by unsigned character
// code, a prefix before what it starts) word by word.
template <Column KEY>
struct Keyed {
  static constexpr auto WORDS = static_cast<std::size_t>(KEY.width + 7) / 8;
  std::array<std::uint64_t, WORDS> key{};
  int position;

  Keyed(const StationSort& entry, int at) : position(at) {
    constexpr auto first = static_cast<std::size_t>(KEY.first - 1);
    constexpr auto width = static_cast<std::size_t>(KEY.width);
    unsigned char bytes[WORDS * 8] = {};
    const std::size_t length = ::strnlen(entry.full80, first + width);
    if (length > first) std::memcpy(bytes, entry.full80 + first, length - first);
    for (std::size_t w = 0; w < WORDS; ++w)
      for (std::size_t i = 0; i < 8; ++i) key[w] = key[w] << 8 | bytes[w * 8 + i];
  }
  bool same_key(const Keyed& other) const { return key == other.key; }
  // By key, and equal keys by position.
  bool operator<(const Keyed& other) const {
    for (std::size_t w = 0; w < WORDS; ++w)
      if (key[w] != other.key[w]) return key[w] < other.key[w];
    return position < other.position;
  }
};

// Counts, by position, the entries put in so far; tells how many of them stand before a
// position.
class PositionCount {
 public:
  explicit PositionCount(std::size_t n) : counts_(n + 1, 0) {}
  void put(std::size_t position) {
    for (std::size_t i = position + 1; i < counts_.size(); i += i & (~i + 1)) ++counts_[i];
  }
  int before(std::size_t position) const {
    int sum = 0;
    for (std::size_t i = position; i > 0; i -= i & (~i + 1)) sum += counts_[i];
    return sum;
  }

 private:
  std::vector<int> counts_;
};

// The order the exchange loop leaves the entries of one key in, given their positions
// (ascending) and, for each, how many entries of smaller keys stand between it and the
// next one of the key (or the end). Of the loop only its passes over a smaller key move an
// entry of this key: the first of them still unplaced goes to where that smaller entry
// stood, past the others of its key up to there. So, read from the start, an entry of the
// key joins the end of a queue and each smaller entry sends the queue's front to its end;
// the queue is the final order.
void order_of_equals(std::span<int> members, std::span<const int> smaller_after) {
  std::vector<int> queue;
  std::size_t front = 0;
  for (std::size_t k = 0; k < members.size(); ++k) {
    queue.push_back(members[k]);
    for (int turns = smaller_after[k] % static_cast<int>(k + 1); turns > 0; --turns)
      queue.push_back(queue[front++]);
  }
  std::copy(queue.begin() + static_cast<std::ptrdiff_t>(front), queue.end(), members.begin());
}

// Orders the entries by the columns KEY as the exchange loop of sortlist orders them, in
// n log n: sorted by key, the entries of equal keys in their order from that loop.
template <Column KEY>
void exchange_sort(StationSort* entries, int index) {
  if (index < 2) return;
  const auto n = static_cast<std::size_t>(index);
  std::vector<Keyed<KEY>> keyed;
  keyed.reserve(n);
  for (int k = 0; k < index; ++k) keyed.emplace_back(entries[k], k);
  // Each run of a key holds its positions ascending.
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = keyed[k].position;
  bool any_equal = false;
  for (std::size_t k = 0; k + 1 < n && !any_equal; ++k) any_equal = keyed[k].same_key(keyed[k + 1]);
  if (any_equal) {
    PositionCount smaller(n);  // the entries of the keys already passed
    std::vector<int> smaller_after;
    for (std::size_t first = 0; first < n;) {
      std::size_t last = first + 1;
      while (last < n && keyed[last].same_key(keyed[first])) ++last;
      const std::span<int> members(order.data() + first, last - first);
      if (members.size() > 1) {
        smaller_after.resize(members.size());
        for (std::size_t k = 0; k < members.size(); ++k) {
          const auto next = k + 1 < members.size() ? static_cast<std::size_t>(members[k + 1]) : n;
          smaller_after[k] = smaller.before(next) -
                             smaller.before(static_cast<std::size_t>(members[k]) + 1);
        }
      }
      for (const int m : members) smaller.put(static_cast<std::size_t>(m));
      if (members.size() > 1) order_of_equals(members, smaller_after);
      first = last;
    }
  }
  std::vector<StationSort> sorted(n);
  for (std::size_t k = 0; k < n; ++k) sorted[k] = entries[order[k]];
  std::copy(sorted.begin(), sorted.end(), entries);
}

// The sort by the key's name; null for a key that is neither.
using ExchangeSort = void (*)(StationSort* entries, int index);
ExchangeSort sort_by(const char* key) {
  std::string_view text(key, std::strlen(key));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  if (text == "SSN") return exchange_sort<station_layout::ssn>;
  if (text == "STATION NAME") return exchange_sort<station_layout::stat_name>;
  return nullptr;
}

// The station records as they were read: each with the slot it stands in, and whether it
// stands there as a whole record (80 characters, no line end, NUL or CR), as its write makes it.
struct ReadStations {
  std::vector<StationSort> entries;
  std::vector<Offset> slots;
  std::vector<bool> whole;
};

// Writes the entries back, entry k into slots[k], where the slot does not already hold it
// whole; a run of adjacent slots goes in one write. One change: the span from the first
// slot written to the last is journaled in one entry first.
bool write_back(const std::vector<StationSort>& entries, const ReadStations& read) {
  const std::vector<Offset>& slots = read.slots;
  const auto differs = [&](std::size_t k) {
    return !read.whole[k] || std::strcmp(entries[k].full80, read.entries[k].full80) != 0;
  };
  std::size_t begin = 0;
  std::size_t end = slots.size();
  while (begin < end && !differs(begin)) ++begin;
  while (end > begin && !differs(end - 1)) --end;
  if (begin == end) return true;
  WorkingFileChange change(tempf);
  if (!change.save_range(slots[begin], slots[end - 1] + REC_LEN - slots[begin])) return false;
  std::vector<Record> run;
  std::size_t first = begin;
  for (std::size_t k = begin; k < end; ++k) {
    run.push_back(Record::from_text(entries[k].full80));
    const bool run_ends = k + 1 == end || slots[k + 1] != slots[k] + REC_LEN;
    if (!run_ends) continue;
    if (!rewrite_run(tempf, slots[first], run)) return false;
    run.clear();
    first = k + 1;
  }
  return change.commit();
}

}  // namespace

void sortlist(StationSort* entries, int index, const char* key) {
  if (const ExchangeSort sort = sort_by(key)) sort(entries, index);
}

// Reads every station record with the slot it stands in, sorts them and writes them back
// into those same slots, so that the records between them, if any, keep theirs.
std::int16_t sort80(Form* fmp) {
  save_trigger = 1;
  st_sort.clear();
  ReadStations read;
  for (RecordScan scan(tempf); scan.next();) {
    if (!scan.has("80")) continue;
    StationSort entry{};
    std::memcpy(entry.full80, scan.text().data(), scan.text().size());
    read.entries.push_back(entry);
    read.slots.push_back(scan.offset());
    read.whole.push_back(scan.text().size() == REC_LEN && !holds_line_character(scan.text()));
  }
  if (tempf == nullptr || std::ferror(tempf)) {
    report_failure(fmp, "Cannot read the working file: the stations were not sorted");
    return 1;
  }
  st_sort = read.entries;
  sortlist(st_sort.data(), static_cast<int>(st_sort.size()), sortfrm.sort_key);
  if (!write_back(st_sort, read)) {
    // The write-back was rolled back: the stations stand in their old order.
    std::clearerr(tempf);
    report_failure(fmp, "Cannot write the sorted station records into the working file");
    return 1;
  }
  char text[81];
  const std::string_view key(sortfrm.sort_key);
  const int key_length = static_cast<int>(key.find_last_not_of(' ') + 1);
  std::snprintf(text, sizeof text, "Sorting is complete. %zu station records by %.*s",
                st_sort.size(), key_length, sortfrm.sort_key);
  status_message(fmp, text, LineBack::UntilNextKey);
  return 1;
}
