#pragma once
// A working file shaped as a project, for the check's benchmark and peak memory: the four
// header records, occupation groups (a "*25*", a "*26*" and both "*27*") of 2,000 stations
// by 20 receivers, each receiver at one station at a time (two-hour sessions, twelve a
// day), then the receivers and the stations; `count` records in all. With
// `extra_comments`, that many more comment lines are spread over the groups, in place of
// as many groups' records (so that the same count holds fewer occupations).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "records/day_of_year.hpp"
#include "records/record_layouts.hpp"
#include "records/record_text.hpp"

namespace bench {

inline constexpr int PROJECT_STATIONS = 2000;
inline constexpr int PROJECT_RECEIVERS = 20;

namespace scratch_project_detail {
template <std::size_t N>
void put(char (&member)[N], const std::string& text) {
  const std::size_t n = std::min(text.size(), N - 1);
  std::memcpy(member, text.data(), n);
  member[n] = '\0';
}
inline std::string digits(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, '0') + text;
}
}  // namespace scratch_project_detail

// Writes the project's records from the start of `file`; false when a write failed.
inline bool fill_project(std::FILE* file, int count, int extra_comments = 0) {
  using namespace scratch_project_detail;
  const int occupations = (count - 4 - PROJECT_RECEIVERS - PROJECT_STATIONS - extra_comments) / 4;
  const int days = occupations / (PROJECT_RECEIVERS * 12) + 1;
  NWPRJFRM header{};
  put(header.date_created, "19950101");
  put(header.job_code, "AB");
  put(header.sub_ag_abb, "NGS");
  put(header.st_date, "950101");
  put(header.end_date, "951231");
  std::vector<Record> out = {header_record(header), title_record(header), project_record(header),
                             datum_record(datum[0])};
  const auto flush = [&] {
    for (const Record& r : out)
      if (std::fwrite(r.c_str(), 1, REC_LEN, file) != REC_LEN) return false;
    out.clear();
    return true;
  };
  bool ok = true;
  for (int i = 0; i < occupations && ok; ++i) {
    const int receiver = i % PROJECT_RECEIVERS;
    const int slot = i / PROJECT_RECEIVERS % 12;
    const int day = i / (PROJECT_RECEIVERS * 12) % days;
    B_FILE b{};
    put(b.ssn, digits(1 + i % PROJECT_STATIONS, 4));
    put(b.uid, digits(1 + i % PROJECT_STATIONS, 4));
    put(b.session, std::string(1, static_cast<char>('A' + slot)));
    put(b.date, "95" + digits(1 + day / 28, 2) + digits(1 + day % 28, 2));
    put(b.start_utc, digits(slot * 2, 2) + "00");
    put(b.end_utc, digits(slot * 2 + 1, 2) + "55");
    put(b.jsin, digits(100 + receiver, 3));
    put(b.attn_hght, "1.524");
    WEATHRFM w{};
    COMMENT c{};
    put(c.comments, "TRIPOD OVER MARK");
    out.push_back(occupation_record(b, JulianDate(b.date, "19")));
    const int comments = 1 + extra_comments / occupations + (i < extra_comments % occupations);
    for (int k = 0; k < comments; ++k) out.push_back(comment_record(c));
    out.push_back(start_record(b, w));
    out.push_back(end_record(b, w));
    if (out.size() >= 4096) ok = flush();
  }
  for (int r = 0; r < PROJECT_RECEIVERS; ++r) {
    INSTRFRM receiver{};
    put(receiver.jsin, digits(100 + r, 3));
    out.push_back(receiver_record(receiver));
  }
  for (int s = 0; s < PROJECT_STATIONS; ++s) {
    B_FILE b{};
    put(b.ssn, digits(1 + s, 4));
    put(b.stat_name, "STATION " + digits(1 + s, 4));
    // Spread over about a degree, a few kilometres apart.
    put(b.lat, "38" + digits(s % 60, 2) + digits(s / 60 % 60, 2) + "00000");
    put(b.lat_code, "N");
    put(b.longitude, "076" + digits(s / 60 % 60, 2) + digits(s % 60, 2) + "00000");
    put(b.long_code, "W");
    out.push_back(station_record(b));
  }
  return ok && flush() && std::fflush(file) == 0;
}

}  // namespace bench
