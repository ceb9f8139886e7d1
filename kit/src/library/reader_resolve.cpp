// Callback names of a loaded form turned into the program's functions.
#include <cstring>

#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "reader_internal.hpp"

namespace kit {

namespace {

class Resolver {
 public:
  explicit Resolver(const FUNCLIS* list) : list_(list) {}

  // Looks a named hook up; a name missing from the list is reported and the hook stays
  // without a function.
  bool hook(Hook& h) {
    if (h.name.empty()) return true;
    for (const FUNCLIS* row = list_; row->func_name; ++row) {
      if (h.name == row->func_name) {
        h.fn = row->ptr_func;
        return true;
      }
    }
    ++missing_;
    report(KE_NOFUNC, h.name);
    return false;
  }

  void field(Field& f) {
    hook(f.beg);
    hook(f.end);
    hook(f.val);
    // A push button's or menu item's callback replaces the action it had.
    if (!f.act.name.empty() && hook(f.act)) f.action = ItemAction::Callback;
  }

  int missing() const { return missing_; }

 private:
  const FUNCLIS* list_;
  int missing_ = 0;
};

}  // namespace

int resolve_callbacks(Form& fm, const FUNCLIS* list) {
  if (!list) return 0;
  Resolver r(list);
  r.hook(fm.srl);
  r.hook(fm.beg);
  r.hook(fm.end);
  r.hook(fm.val);
  r.hook(fm.wn_act);
  r.hook(fm.wn_sus);
  for (FormItem& item : fm.items) {
    if (item.field) r.field(*item.field);
    if (Region* g = item.region.get()) {
      r.hook(g->srl);
      r.hook(g->beg);
      r.hook(g->end);
      r.hook(g->rowbeg);
      r.hook(g->rowend);
      for (auto& m : g->fields) r.field(*m);
    }
  }
  return r.missing();
}

}  // namespace kit
