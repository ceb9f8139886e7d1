// The map's marks over one another: a station with a warning is drawn over one without
// findings at the same place, one with an error over both, the highlight over all, and the
// SSN beside a shared mark is the one drawn on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/map_drawing.hpp"

namespace {

PictureStation station_at(const char* ssn, double lat, double lon, std::optional<Severity> worst) {
  PictureStation s;
  s.ssn = ssn;
  s.lat = lat;
  s.lon = lon;
  s.worst = worst;
  return s;
}

std::string row_text(const kit::Canvas& canvas, int row) {
  std::string line;
  for (int col = 0; col < canvas.cols(); ++col)
    line += static_cast<char>(canvas.glyph(row, col) < 128 ? canvas.glyph(row, col) : '?');
  return line;
}

TEST(StationMapDraw, FindingsShowOverStationsWithoutAndTheHighlightOverAll) {
  constexpr int PLAIN = 1, WARNING = 2, ERROR = 3, HIGHLIGHT = 4;
  // In every order of the three at one place, and with the highlight among them.
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
  const std::optional<Severity> worsts[] = {std::nullopt, Severity::Warning, Severity::Error};
  const char* ssns[] = {"0001", "0002", "0003"};
  for (const auto& order : orders) {
    std::vector<PictureStation> stations;
    for (const int k : order) stations.push_back(station_at(ssns[k], 38.5, -77, worsts[k]));
    stations.push_back(station_at("0009", 38.6, -76.9, std::nullopt));
    const std::string about = std::string("first ") + stations[0].ssn.c_str();
    for (const bool highlight_shared : {false, true}) {
      StationMap map(stations, 19, 78, false);
      const int highlighted = highlight_shared ? 1 : 3;
      map.highlight(highlighted);
      const kit::Canvas canvas = map.draw({PLAIN, WARNING, ERROR, HIGHLIGHT});
      // The shared mark: the row holding 0009's mark is the top one, the shared one lower.
      int row = -1, col = -1;
      for (int r = canvas.rows() - 1; r >= 0 && row < 0; --r) {
        const auto at = row_text(canvas, r).find('+');
        if (at != std::string::npos) row = r, col = static_cast<int>(at);
      }
      ASSERT_GE(row, 0) << about;
      const std::string top_ssn = highlight_shared ? stations[1].ssn.str() : "0003";
      EXPECT_EQ(canvas.att(row, col), highlight_shared ? HIGHLIGHT : ERROR) << about;
      EXPECT_NE(row_text(canvas, row).find("+" + top_ssn), std::string::npos)
          << about << ": " << row_text(canvas, row);
    }
  }
}

}  // namespace
