// Stations - Map: every station of the working file at its position, north up, scaled to
// the project; the arrows move a highlight to the nearest station that way, Enter opens its
// last occupation through the key form's retrieval, + and - zoom around the highlight, 0
// shows all, Esc goes back.
#include <memory>
#include <string>

#include "callbacks/callbacks.hpp"
#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/help.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/window.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "views/finding_target.hpp"
#include "views/map_drawing.hpp"
#include "views/project_picture.hpp"
#include "views/view_texts.hpp"
#include "views/view_window.hpp"

namespace {

// Draws the stations as a map and lets the keys steer it. An outer pass reads the working file
// into a picture, builds the map from it and opens the window; an inner loop redraws everything,
// waits for a key and hands moves and zooms to the map. Enter leaves the inner loop, gives the
// screen back and opens the highlighted station's occupation, after which the next pass reads the
// file afresh. Only the station's SSN is carried from one pass to the next.
constexpr int MAP_ROWS = 19;  // the drawing, between the corner rows
// The 80 by 23 window loses one cell on each side to its border: that leaves 78 columns, and 21
// rows of which 0 and 20 take the corner texts.
constexpr int MAP_COLS = 78;

MapStyle map_style() {
  const bool mono = kit::monochrome();
  return {kit::ATT_OWN,
          mono ? kit::raw_attr(0x0F) : kit::raw_attr(kit::make_attr(kit::BROWN, kit::LIGHTGREY)),
          mono ? kit::raw_attr(0x7F) : kit::raw_attr(kit::make_attr(kit::RED, kit::LIGHTGREY)),
          kit::LA_FIELD_HI};
}

std::string map_title(const ProjectPicture& picture, const StationMap& map) {
  std::string title = " Stations: " + std::to_string(picture.stations.size());
  const int without = static_cast<int>(picture.stations.size()) - map.drawn();
  if (without > 0) title += ", " + std::to_string(without) + " without a position";
  return title + " ";
}

void draw_map(kit::Window& window, const ProjectPicture& picture, const StationMap& map) {
  window.clear();
  sw_title(map_title(picture, map).c_str(), kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, &window);
  window.draw_frame();
  map.draw(map_style()).draw(window, 1, 0, kit::ATT_OWN);
  // With nothing drawn there is no extent to label, so the corners and the scale bar are left out.
  if (map.drawn() == 0) {
    window.put_text(MAP_ROWS / 2, 2, "No station of the project has a position to draw.");
    return;
  }
  window.put_text(0, 0, map.corner(true, true));
  const std::string top_right = map.corner(true, false);
  window.put_text(0, MAP_COLS - static_cast<int>(top_right.size()), top_right);
  window.put_text(MAP_ROWS + 1, 0, map.corner(false, true));
  const std::string bottom_right = map.corner(false, false);
  window.put_text(MAP_ROWS + 1, MAP_COLS - static_cast<int>(bottom_right.size()), bottom_right);
  const StationMap::ScaleBar bar = map.scale_bar(16);
  const bool utf8 = kit::wn_utf8();
  int col = 28;
  window.put(MAP_ROWS + 1, col++, utf8 ? U'\u251C' : U'|');
  // The two end marks are cells of the bar: 5 cells give three dashes between them, on columns 28
  // to 32, and the label starts at 34.
  for (int i = 1; i < bar.cells - 1; ++i) window.put(MAP_ROWS + 1, col++, utf8 ? U'\u2500' : U'-');
  if (bar.cells > 1) window.put(MAP_ROWS + 1, col++, utf8 ? U'\u2524' : U'|');
  window.put_text(MAP_ROWS + 1, col + 1, bar.label);
}

std::string map_status(const ProjectPicture& picture, const StationMap& map) {
  if (map.highlighted() < 0) return "Esc: back";
  return station_line(picture.stations[static_cast<std::size_t>(map.highlighted())]);
}

// Gives -1 when no station has that SSN, as can happen after a change made in the occupation just
// opened.
int station_of(const ProjectPicture& picture, const std::string& ssn) {
  for (std::size_t i = 0; i < picture.stations.size(); ++i)
    if (picture.stations[i].ssn == ssn) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::int16_t map_func(Form* fmp) {
  std::string keep;  // the highlighted station, over an occupation opened and left
  for (;;) {
    auto picture = picture_of_working_file(tempf);
    if (!picture) {
      report_failure(fmp, "Cannot read the working file: the stations cannot be drawn");
      return 0;
    }
    StationMap map(picture->stations, MAP_ROWS, MAP_COLS, kit::wn_utf8());
    if (!keep.empty()) map.highlight(station_of(*picture, keep));
    ViewWindow window = full_view_window();
    if (!window) {
      report_failure(fmp, "The map cannot be shown");
      return 0;
    }
    window->up();
    StatusLine line(fmp, "");
    bool open = false;
    while (!open) {
      draw_map(*window, *picture, map);
      line.replace(map_status(*picture, map).c_str());
      const int key = kit::ki();
      // Stays true for keys that are not moves, so only a move the map turns down or an unknown
      // key beeps.
      bool moved = true;
      switch (key) {
        case kit::K_ESC: return 0;
        case kit::K_LEFT: moved = map.move(-1, 0); break;
        case kit::K_RIGHT: moved = map.move(1, 0); break;
        // North is up, so the up arrow is a step of +1 although screen rows count downwards.
        case kit::K_UP: moved = map.move(0, 1); break;
        case kit::K_DOWN: moved = map.move(0, -1); break;
        case '+': map.zoom(true); break;
        case '-': map.zoom(false); break;
        case '0': map.show_all(); break;
        case kit::K_ENTER: open = map.highlighted() >= 0; break;
        case kit::K_F1: kit::show_help({"*STATION MAP"}, nullptr); break;
        default: moved = false; break;
      }
      if (!moved) kit::beep();
    }
    // The loop ends this way only with a station highlighted, so the index is not negative here.
    // The SSN is copied below because the picture goes at the end of the pass.
    const PictureStation& station = picture->stations[static_cast<std::size_t>(map.highlighted())];
    keep = station.ssn;
    Finding target;
    target.ssn = station.ssn;
    target.session = station.last_session;
    target.date = station.last_date;
    line.give_back();
    window.reset();
    open_finding(target, fmp);
  }
}
