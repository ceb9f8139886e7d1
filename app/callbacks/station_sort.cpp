// The sort of the station records: sort80 (the Sort button of sortfrm) and sortlist.
#include "callbacks/station_sort.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// Orders the entries by the columns KEY with the exchange loop of sortlist.
template <Column KEY>
void exchange_sort(StationSort* entries, int index) {
  constexpr auto last = static_cast<std::size_t>(KEY.first - 1 + KEY.width);
  // An entry ends at its first NUL. Where one ends inside the key its key is shorter, and
  // the keys are compared as texts, each measured to its entry's end.
  const bool whole_keys = std::all_of(entries, entries + index, [](const StationSort& e) {
    return std::memchr(e.full80, '\0', last) == nullptr;
  });
  for (int i = 0; i < index - 1; ++i) {
    for (int j = i + 1; j < index; ++j) {
      // Both compare by unsigned character code, the first difference deciding; memcmp
      // over the key's own columns needs no length of the entry.
      const bool smaller = whole_keys
                               ? std::memcmp(entries[j].full80 + KEY.first - 1,
                                             entries[i].full80 + KEY.first - 1, KEY.width) < 0
                               : column_text(entries[j].full80, KEY) <
                                     column_text(entries[i].full80, KEY);
      if (smaller) std::swap(entries[i], entries[j]);
    }
  }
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

// Writes the entries back, entry k into slots[k]; a run of adjacent slots goes in one write.
// One change: the span from the first slot to the last is journaled in one entry first.
bool write_back(const std::vector<StationSort>& entries, const std::vector<Offset>& slots) {
  WorkingFileChange change(tempf);
  if (!slots.empty() && !change.save_range(slots.front(), slots.back() + REC_LEN - slots.front()))
    return false;
  std::vector<Record> run;
  std::size_t first = 0;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    run.push_back(Record::from_text(entries[k].full80));
    const bool run_ends = k + 1 == slots.size() || slots[k + 1] != slots[k] + REC_LEN;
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
  std::vector<Offset> slots;
  for (RecordScan scan(tempf); scan.next();) {
    if (!scan.has("80")) continue;
    StationSort entry{};
    std::snprintf(entry.full80, sizeof entry.full80, "%s", scan.rec());
    st_sort.push_back(entry);
    slots.push_back(scan.offset());
  }
  if (tempf == nullptr || std::ferror(tempf)) {
    report_failure(fmp, "Cannot read the working file: the stations were not sorted");
    return 1;
  }
  sortlist(st_sort.data(), static_cast<int>(st_sort.size()), sortfrm.sort_key);
  if (!write_back(st_sort, slots)) {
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
