/*
 * Runs a form built on the spot and returns what was keyed into it. The button's callback receives
 * only the form, so the fields and the answer pass through one shared `asked`: it is cleared
 * before the form runs, filled by the callback and emptied again at the end. One prompt can
 * therefore run at a time.
 */
#include "views/value_prompt.hpp"

#include <memory>
#include <utility>

#include "kit/borders.hpp"
#include "kit/field.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"

namespace {

struct Asked {
  std::vector<kit::Field*> fields;
  bool taken = false;
  std::vector<std::string> values;
};
Asked asked;

std::int16_t take_values(kit::Form* form) {
  std::vector<std::string> values;
  for (kit::Field* field : asked.fields) {
    char text[64] = {};
    kit::fld_get(text, field, form);
    std::string value(text);
    // An all-blank field gives npos, and npos + 1 is 0, so the value becomes empty.
    value.erase(value.find_last_not_of(' ') + 1);
    values.push_back(value);
  }
  asked.values = std::move(values);
  asked.taken = true;
  return 0;
}

}  // namespace

std::optional<std::vector<std::string>> ask_values(const char* title,
                                                   const std::vector<PromptField>& fields,
                                                   const char* button) {
  const int rows = static_cast<int>(fields.size()) + 5;
  std::unique_ptr<kit::Form, kit::FormFree> form(
      kit::fm_def(8, 18, rows, 44, kit::LA_FORM, kit::_bdr_dln));
  if (!form) return std::nullopt;
  kit::sw_title(title, kit::TITLE_ATT_BORDER, kit::TL_TOP_CENTRE, form->wnp);
  form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
  asked = {};
  int row = 1;
  for (const PromptField& f : fields) {
    kit::Field* field = kit::fld_def(row++, 28, f.prompt, f.picture, kit::FT_TEXT, form.get());
    if (field != nullptr) asked.fields.push_back(field);
  }
  kit::Field* take = kit::pb_def(row + 1, 2, button, take_values, form.get());
  if (take != nullptr) take->selch_pos = 1;
  kit::fm_proc(0, form.get());
  const bool taken = asked.taken;
  std::vector<std::string> values = std::move(asked.values);
  // The field pointers would otherwise outlast the form, which is freed on return.
  asked = {};
  if (!taken) return std::nullopt;
  return values;
}
