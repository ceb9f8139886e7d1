/*
 * Builds a form and holds its items, each a field or a region that the form owns, in the order
 * they were added.
 */
#include "kit/form.hpp"

#include "forms/form_run_state.hpp"

namespace kit {

Form::Form(int kind_)
    : kind(kind_),
      help(kind_ == FM_MENU ? "*MENU HELP" : "*DATA HELP"),
      run(std::make_unique<FormRunState>()) {}

Form::~Form() = default;

Field* Form::add_field(std::unique_ptr<Field> f) {
  FormItem item;
  item.field = std::move(f);
  items.push_back(std::move(item));
  // Points at the object itself, not the item, so it stays valid when the vector grows.
  return items.back().field.get();
}

Region* Form::add_region(std::unique_ptr<Region> r) {
  FormItem item;
  item.region = std::move(r);
  items.push_back(std::move(item));
  return items.back().region.get();
}

std::vector<Field*> Form::all_fields() const {
  std::vector<Field*> out;
  for (const auto& item : items) {
    if (item.field) {
      out.push_back(item.field.get());
    } else if (item.region) {
      // Members take their region's place in the order.
      for (const auto& f : item.region->fields) out.push_back(f.get());
    }
  }
  return out;
}

}  // namespace kit
