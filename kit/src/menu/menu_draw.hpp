#pragma once
// Drawing a menu level and placing a pull-down on the screen.
namespace kit {

struct Form;
struct MenuLevel;

// Draws one item: its label in its highlighted or plain attribute (a skipped item in its
// skip attribute), its selection character in the selection attribute and, for a check
// mark item, the mark or a blank in the column before the label.
void draw_item(const MenuLevel& level, int index, bool highlighted);
// Draws every item of the level, the highlighted one marked.
void draw_level(const MenuLevel& level);

// Writes the bar note (set_bar_note) at the right end of the bar's row, right of its last
// item, over what the last note left there.
void draw_bar_note(const MenuLevel& bar);
// Has the backdrop (set_menu_backdrop) drawn, when there is one.
void draw_backdrop();

// Moves the window of `pulldown` (not on screen) to where it opens from item `index` of
// `parent`: under a bar item, beside the item of a pull-down; kept on the screen.
void place_pulldown(const MenuLevel& parent, int index, Form* pulldown);

}  // namespace kit
