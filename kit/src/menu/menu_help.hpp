#pragma once
// The help key in a menu.
namespace kit {

struct Field;
struct Form;

// Shows the help of the highlighted item and, when it has none that can be shown, the
// menu's help ("*MENU HELP" unless the menu names another).
void show_menu_help(const Field* item, const Form* menu);

}  // namespace kit
