// Menus built in code.
#include <memory>

#include "kit/attributes.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/menu.hpp"
#include "kit/window.hpp"

namespace kit {

Form* mn_def(int row, int col, int rows, int cols, int att, const Border* border) {
  Window* w = wn_def(row, col, rows, cols, att, border);
  // The window comes first, so a failure leaves no form behind.
  if (!w) return nullptr;
  Form* menu = new Form(FM_MENU);
  menu->wnp = w;
  return menu;
}

// Refuses a form that is not a menu. The menu owns the new field; the returned pointer is for the
// mi_ calls that give the item its action and colours.
Field* mi_def(int row, int col, const std::string& label, int selch_pos, Form* menu) {
  if (!menu || menu->kind != FM_MENU) return nullptr;
  auto f = std::make_unique<Field>();
  f->type = FT_MENUITEM;
  f->row = row;
  f->col = col;
  f->picture = label;
  f->length = static_cast<int>(label.size());
  f->inact_att = LA_MENU;
  f->act_att = LA_MENU_HI;
  f->skip_att = LA_MENU_DISABLED;
  f->selch_att = LA_MENU_SEL;
  // A position outside 0 to NO_SELCH - 1, such as -1, means the item has no selection character.
  f->selch_pos = selch_pos >= 0 && selch_pos < NO_SELCH ? static_cast<std::uint8_t>(selch_pos)
                                                        : NO_SELCH;
  if (f->selch_pos == NO_SELCH) f->selch_att = SELCH_NONE_ATT;
  return menu->add_field(std::move(f));
}

void mi_call(Callback fn, Field* item) {
  item->action = ItemAction::Callback;
  item->act.fn = fn;
}

// A null form is accepted here; selecting the item then only beeps.
void mi_form(Form* form, Field* item) {
  item->action = ItemAction::FormCall;
  item->subform_fmp = form;
  if (form) item->subform = form->name;
}

void mi_menu(Form* pulldown, Field* item) {
  item->action = ItemAction::MenuCall;
  item->pulldown = pulldown;
  if (pulldown) item->subform = pulldown->name;
}

// Sets the starting state; MenuRun::select flips it each time the item is chosen.
void mi_check(bool checked, Field* item) {
  item->action = ItemAction::CheckMark;
  item->checked = checked;
}

// The skip attribute keeps the value mi_def gave it.
void mi_att(int inact_att, int act_att, int selch_att, Field* item) {
  item->inact_att = static_cast<std::uint8_t>(inact_att);
  item->act_att = static_cast<std::uint8_t>(act_att);
  item->selch_att = static_cast<std::uint8_t>(selch_att);
}

}  // namespace kit
