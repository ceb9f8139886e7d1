/*
 * Checks the menu before the loop starts, because MenuRun uses its window and current item without
 * testing them. Each refusal reports an error and returns -1.
 */
#include "kit/menu.hpp"

#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "menu/menu_level.hpp"
#include "menu/menu_run.hpp"

namespace kit {

std::int16_t mn_proc(int start_item, Form* menu) {
  if (!menu) {
    kit_error(KE_NULLP, "mn_proc");
    return -1;
  }
  if (menu->kind != FM_MENU || !menu->wnp) {
    kit_error(KE_WRONGKIND, menu->name.c_str());
    return -1;
  }
  if (MenuLevel(menu, true).items.empty()) {
    kit_error(KE_BADPARAM, menu->name.c_str());
    return -1;
  }
  return MenuRun(menu).run(start_item);
}

}  // namespace kit
