/*
 * Offers show_help the item's help first and the menu's second; without a highlighted item the
 * first name is empty.
 */
#include "menu/menu_help.hpp"

#include "kit/field.hpp"
#include "kit/form.hpp"
#include "memfile/help.hpp"

namespace kit {

void show_menu_help(const Field* item, const Form* menu) {
  const std::string_view menu_help = menu->help.empty() ? std::string_view(MENU_HELP_KWD)
                                                        : std::string_view(menu->help);
  show_help({item ? std::string_view(item->help) : std::string_view(), menu_help}, nullptr);
}

}  // namespace kit
