#pragma once
// The screen under the menu bar while no form is open: where the user is (the project's
// BFILE, its title, how many stations, occupations and receivers it holds) and the keys
// that go on from there.
#include <string>
#include <vector>

// The lines of the home screen, each with the row of the background window it stands on.
struct HomeLine {
  int row;
  std::string text;
};
std::vector<HomeLine> home_screen_lines();

// Draws the home screen into the background window `win` (the menu's backdrop).
void draw_home_screen();
