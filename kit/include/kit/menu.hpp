#pragma once
// Menus: the bar and its pull-downs.
//
// A menu is a form of kind 2 (FM_MENU) whose items are fields of type 11 (FT_MENUITEM); an
// item shows its `picture` as its label. A menu whose items all stand on one row is a bar
// (Left/Right move along it); any other menu is a pull-down (Up/Down move in it). A pull-down
// opens directly under its bar item, or beside its item when opened from another pull-down,
// whatever place its window was defined at; its size is its window's.
//
// What selecting an item does (Field::action):
//   FormCall   runs the attached form and its chain (fm_chain), then closes as many menu
//              levels as that form's `ret_level` says, read like a callback's result below;
//   MenuCall   opens the attached pull-down (an item without an action that has a pull-down
//              and may open it does the same);
//   CheckMark  flips the item's check mark, shown in the column before the label;
//   Callback   calls `act` with the item's menu, and acts on the result:
//                0   the menu stays open;
//                n>0 the item's menu and the menus above it close, n in all, but the top
//                    menu never closes this way;
//                -1  every level closes except the top menu;
//                -2  every level closes, the top menu too, and mn_proc returns.
//
// What the run reads of an item: `picture` (the label), `row`/`col` in the menu's window,
// `inact_att`, `act_att` (highlighted), `skip_att` (an item with SFO_SKIP, passed over),
// `selch_pos`/`selch_att`, `action`, `act.fn` (Callback), `subform_fmp` (FormCall; its
// `ret_level` is the one that counts, also when it goes on to further forms), `pulldown`
// and `opens_pulldown`, `checked`, `help`, and the `beg`/`end` hooks, called when the
// highlight comes to and leaves the item. Of the menu: `wnp`, `checkmark` (0: the default),
// `help`, and `beg`/`end`, called when the menu opens and closes. While a callback runs,
// the menu's current item is its item, so _curfldp(menu) gives it.
#include <cstdint>
#include <string>

#include "kit/callbacks.hpp"

namespace kit {

struct Border;
struct Field;

// The check mark of a menu whose `checkmark` is 0 (code page 437: a check).
constexpr char DEFAULT_CHECKMARK = '\xFB';

// The selection attribute an item without a selection character (NO_SELCH) is given.
constexpr int SELCH_NONE_ATT = 14;

// Result of mn_proc after the run ended by closing every level.
constexpr std::int16_t MN_CLOSED = -2;

// Shows the menu and runs it from item `start_item` (0: the first; out of range: the
// first) until every level has closed. Returns MN_CLOSED, or -1 without running after kit
// error 37 (no menu) or 52 (not a menu).
std::int16_t mn_proc(int start_item, Form* menu);

// The text a menu bar shows at its right end, beside its items: asked for each time the
// menu waits for a key, so that it follows what the program's callbacks changed. Null, or
// an empty text: nothing stands there.
using BarNote = std::string (*)();
void set_bar_note(BarNote note);

// Draws what stands under the menus (in a window of the caller's, below them): called when
// the menu starts and again each time an item's action has ended, so that it follows what
// the forms it ran changed. Null: nothing is drawn.
using MenuBackdrop = void (*)();
void set_menu_backdrop(MenuBackdrop draw);

// Menus built in code. Like the library's menus, they do not own the forms and pull-downs
// attached to their items: whoever made those frees them.

// A menu on a new window at screen (row, col) of rows x cols cells (border included), window
// attribute `att`, border `border` (null: none).
Form* mn_def(int row, int col, int rows, int cols, int att, const Border* border);
// An item at (row, col) of the menu's window showing `label`, whose character at
// `selch_pos` selects it (NO_SELCH: no selection character, and the selection attribute
// becomes SELCH_NONE_ATT). No action yet; attributes LA_MENU, LA_MENU_HI, LA_MENU_SEL.
Field* mi_def(int row, int col, const std::string& label, int selch_pos, Form* menu);
void mi_call(Callback fn, Field* item);     // the item calls `fn`
void mi_form(Form* form, Field* item);      // the item runs `form` (FormCall)
void mi_menu(Form* pulldown, Field* item);  // the item opens `pulldown` (MenuCall)
void mi_check(bool checked, Field* item);   // the item is a check mark, set or not
// The item's attributes: not highlighted, highlighted, selection character.
void mi_att(int inact_att, int act_att, int selch_att, Field* item);

}  // namespace kit
