#pragma once
// Stations - Map as a drawing: the stations of a project at their positions in the local
// transverse Mercator projection around the project's centre, north up, scaled to fit,
// with the corner latitudes and longitudes and a scale bar. No screen in it: the view puts
// the canvas into its window.
#include <optional>
#include <string>
#include <vector>

#include "check/local_projection.hpp"
#include "kit/canvas.hpp"
#include "views/project_picture.hpp"

struct MapStyle {
  int plain = 0;    // the attribute of a station without findings
  int warning = 0;  // of one with a warning
  int error = 0;    // of one with an error
  int highlight = 0;
};

class StationMap {
 public:
  // The map of `stations` on a canvas of rows x cols cells (braille or plain).
  StationMap(const std::vector<PictureStation>& stations, int rows, int cols, bool braille);

  // All stations in view; zoomed in (factor 2) or out around the highlight.
  void show_all();
  void zoom(bool in);
  // The next station from the highlight in that direction (dx, dy: -1, 0 or 1; north up):
  // the nearest of those within 45 degrees of it, else the nearest on that side. False when
  // there is none.
  bool move(int dx, int dy);
  // The station highlighted: an index into the stations, -1 when none has a position.
  int highlighted() const { return highlight_; }
  void highlight(int station);

  // Draws the stations onto a canvas of the map's size.
  kit::Canvas draw(const MapStyle& style) const;
  // The corner positions of the view ("38 59 12N 077 05 00W") and the scale bar.
  std::string corner(bool top, bool left) const;
  struct ScaleBar {
    int cells = 0;      // its length on the canvas
    double metres = 0;  // what it stands for
    std::string label;  // "5 km", "500 m"
  };
  ScaleBar scale_bar(int max_cells) const;
  // Metres per cell across (the canvas's cells are twice as tall as wide).
  double metres_per_cell() const { return metres_per_dot_ * dots_across_; }
  int drawn() const { return drawn_; }  // stations with a position

 private:
  struct Point {
    int station;
    MapPoint xy;
  };
  // The dot of a point on the canvas.
  std::pair<long, long> dot_of(MapPoint p) const;
  MapPoint at_dot(double x, double y) const;

  const std::vector<PictureStation>& stations_;
  int rows_, cols_;
  bool braille_;
  int dots_across_, dots_down_;
  std::optional<LocalProjection> projection_;
  std::vector<Point> points_;
  MapPoint view_centre_{};
  double metres_per_dot_ = 1;
  int highlight_ = -1;
  int drawn_ = 0;
};

// A signed angle as degrees, minutes and whole seconds with its hemisphere letter:
// "38 59 12N", "077 05 00W" (degree_digits 2 or 3).
std::string angle_text(double degrees, int degree_digits, char positive, char negative);
