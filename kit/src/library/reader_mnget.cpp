// dl_mnget: a menu with its pull-downs and the forms its items run, all loaded at once.
#include <deque>
#include <map>
#include <new>
#include <string>

#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "reader_internal.hpp"

namespace kit {

namespace {

// One run of dl_mnget. The menu asked for owns everything loaded with it, each once; a
// name seen again gets what was loaded for it the first time.
class MenuLoader {
 public:
  MenuLoader(DLibrary& lib, const FUNCLIS* funcs, const DFMINFO* table)
      : lib_(lib), funcs_(funcs), table_(table) {}

  Form* run(const std::string& name) {
    top_ = load_menu(name);
    if (!top_) return nullptr;
    try {
      while (!to_visit_.empty()) {
        Form* m = to_visit_.front();
        to_visit_.pop_front();
        for (FormItem& item : m->items)
          if (item.field) attach(*item.field);
      }
    } catch (...) {
      fm_free(top_);  // and everything it owns by now
      throw;
    }
    if (failed_) {
      fm_free(top_);
      return nullptr;
    }
    return top_;
  }

 private:
  void attach(Field& f) {
    if (f.subform.empty()) return;
    if (f.action == ItemAction::FormCall && table_) f.subform_fmp = lookup_form(f.subform);
    // 0x02 or 0x04 in fld_load: no pull-down, whatever the item's action.
    if (f.opens_pulldown) f.pulldown = menu(f.subform);
  }

  void own(Form* f) {
    if (f != top_) top_->loaded.emplace_back(f);
  }

  Form* load_menu(const std::string& name) {
    Form* m = load_item(lib_, name, FM_MENU);
    if (!m) {
      failed_ = true;
      return nullptr;
    }
    if (resolve_callbacks(*m, funcs_)) failed_ = true;
    menus_[name] = m;
    to_visit_.push_back(m);
    return m;
  }

  Form* menu(const std::string& name) {
    if (auto it = menus_.find(name); it != menus_.end()) return it->second;
    Form* m = load_menu(name);
    if (m) own(m);
    return m;
  }

  const DFMINFO* row_of(const std::string& name) const {
    for (const DFMINFO* row = table_; row->fmname; ++row)
      if (name == row->fmname) return row;
    return nullptr;
  }

  // The form of that name in the forms table, with the forms of its chain.
  Form* lookup_form(const std::string& name) {
    const DFMINFO* row = row_of(name);
    if (!row) {
      failed_ = true;
      return report(KE_NOFORMLIST, name);
    }
    if (auto it = forms_.find(name); it != forms_.end()) return it->second;
    int missing = 0;
    Form* f = get_data_form(lib_, name, row->dstructp, row->dsize, row->funclistp, row->clist_mfp,
                            missing);
    if (missing) failed_ = true;
    if (!f) {
      failed_ = true;
      return nullptr;
    }
    own(f);
    forms_[name] = f;
    bool chain_ok = true;
    if (!f->next_fmstr.empty()) chain_ok = (f->next_fmp = lookup_form(f->next_fmstr)) && chain_ok;
    if (!f->prev_fmstr.empty()) chain_ok = (f->prev_fmp = lookup_form(f->prev_fmstr)) && chain_ok;
    return chain_ok ? f : nullptr;
  }

  DLibrary& lib_;
  const FUNCLIS* funcs_;
  const DFMINFO* table_;
  Form* top_ = nullptr;
  std::map<std::string, Form*> menus_, forms_;
  std::deque<Form*> to_visit_;
  bool failed_ = false;
};

}  // namespace

Form* dl_mnget(const char* name, int /*mode*/, const FUNCLIS* funclist, const DFMINFO* forms,
               DLibrary* lib) {
  if (!lib) return report(KE_NULLP, "dl_mnget");
  // Only what this run reports counts against the menu; an earlier error stays as it was.
  const int earlier = _kit_err;
  _kit_err = 0;
  Form* m = nullptr;
  try {
    m = MenuLoader(*lib, funclist, forms).run(name ? name : "");
  } catch (const std::bad_alloc&) {
    // The loader has freed what it had built.
    return report(KE_NOMEM, name ? name : "");
  }
  if (m && _kit_err) {
    fm_free(m);
    return nullptr;
  }
  if (m) _kit_err = earlier;
  return m;
}

}  // namespace kit
